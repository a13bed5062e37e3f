// The loudspeaker. Programs name a tone, and the host plays the latest.
#pragma once

#include <atomic>
#include <chrono>

namespace machine {

struct Tone {
    int hertz = 0;
    std::chrono::milliseconds length{};
};

inline constexpr Tone Bell{880, std::chrono::milliseconds(150)};

class Speaker {
public:
    // The caller touches the screen afterwards, which is what wakes the host.
    void play(Tone tone) {
        latest_ = tone;
        ++tonesPlayed_;
    }

    int tonesPlayed() const { return tonesPlayed_; }
    Tone latest() const { return latest_; }

private:
    Tone latest_;
    std::atomic<int> tonesPlayed_ = 0;
};

} // namespace machine
