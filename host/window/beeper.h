// The PC's loudspeaker on the host's sound device. Without one it is silent.
#pragma once

#include <SDL.h>

#include <chrono>

#include "platform/machine/speaker.h"

namespace host {

class Beeper {
public:
    Beeper() = default;
    ~Beeper() { close(); }
    Beeper(const Beeper&) = delete;
    Beeper& operator=(const Beeper&) = delete;

    // Starts the speaker's latest tone if it is new. Between tones the device is given back,
    // because an open one keeps a thread busy.
    void follow(const machine::Speaker& speaker);

private:
    void play(machine::Tone tone);
    void close();

    int tonesHeard_ = 0;
    bool hasDevice_ = true; // until one fails to open
    SDL_AudioDeviceID device_ = 0;
    std::chrono::steady_clock::time_point closingTime_;
};

} // namespace host
