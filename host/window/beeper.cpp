/*
 * Plays the speaker's tones as square waves through an SDL audio queue. follow() has to be called
 * again and again: it compares the speaker's count of tones with its own, plays the latest when
 * they differ, and otherwise closes the device once closingTime_ has passed. The device opens for
 * the first tone and again for one that comes after a closing.
 */
#include "host/window/beeper.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>
#include <vector>

namespace host {
namespace {

using namespace std::chrono_literals;

constexpr int SampleRate = 44100;
constexpr Sint16 Loudness = 3000;

// The sound libraries complain at length on a host without a sound card.
class MutedStandardError {
public:
    MutedStandardError() {
        // saved_ was filled before this body runs, so it still leads to the real standard error.
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStandardError() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    int saved_ = dup(STDERR_FILENO);
};

// 0 when there is none.
SDL_AudioDeviceID openDevice() {
    const MutedStandardError muted;
    const SDL_AudioSpec format{
        .freq = SampleRate, .format = AUDIO_S16SYS, .channels = 1, .samples = 512};
    const bool ready = SDL_WasInit(SDL_INIT_AUDIO) != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    return ready ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
}

std::vector<Sint16> squareWave(machine::Tone tone) {
    std::vector<Sint16> samples(SampleRate * tone.length / 1s);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Counts the half periods up to sample i: at 441 Hz the sign flips every 50 samples.
        const std::size_t halfPeriods = i * 2 * tone.hertz / SampleRate;
        samples[i] = halfPeriods % 2 == 0 ? Loudness : -Loudness;
    }
    return samples;
}

} // namespace

void Beeper::follow(const machine::Speaker& speaker) {
    if (const int played = speaker.tonesPlayed(); played != std::exchange(tonesHeard_, played)) {
        play(speaker.latest());
    } else if (std::chrono::steady_clock::now() > closingTime_) {
        close();
    }
}

void Beeper::play(machine::Tone tone) {
    if (device_ == 0 && hasDevice_) {
        device_ = openDevice();
        // After one failure no later tone tries again.
        hasDevice_ = device_ != 0;
    }
    if (!hasDevice_) {
        return;
    }
    const std::vector<Sint16> samples = squareWave(tone);
    // A new tone cuts off what is left of the one before.
    SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, samples.data(), samples.size() * sizeof(Sint16));
    // SDL opens a device paused.
    SDL_PauseAudioDevice(device_, 0);
    closingTime_ = std::chrono::steady_clock::now() + tone.length + 2s;
}

void Beeper::close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(std::exchange(device_, 0));
    }
}

} // namespace host
