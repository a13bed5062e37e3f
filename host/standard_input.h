// talo's own standard input, read so that news from the machine cuts a wait short.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace host {

class StandardInput {
public:
    static constexpr std::chrono::milliseconds Forever{-1};

    StandardInput();
    ~StandardInput();
    StandardInput(const StandardInput&) = delete;
    StandardInput& operator=(const StandardInput&) = delete;

    // Up to `most` bytes. Empty when woken or out of time, and nothing at the end of the input.
    std::optional<std::string> read(std::size_t most,
                                    std::chrono::milliseconds limit = Forever) const;

    // From any thread.
    void wake() const;

private:
    int wakeUps_;
};

} // namespace host
