// What a terminal sends, as keys and mouse reports. The sequences are those of xterm, which tmux
// and the others share; terminfo describes neither mouse movement nor every variant of a key.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/user_input.h"

namespace host {

struct MouseReport {
    enum class Action : std::uint8_t { Move, Press, Release, ReleaseAll };

    int column = 0; // from 0
    int row = 0;
    Action action = Action::Move;
    MouseButton button = MouseButton::Left; // of a Press or Release

    bool operator==(const MouseReport&) const = default;
};

using TerminalEvent = std::variant<Keystroke, MouseReport>;

class Decoder {
public:
    // Keeps an unfinished sequence for the next call, and passes over those that it does not know.
    std::vector<TerminalEvent> feed(std::string_view bytes);

    // How long to wait for the rest of an unfinished sequence, if there is one.
    std::optional<std::chrono::milliseconds> patience() const;

    // The rest has not come. Gives the Esc key if that is all there was.
    std::optional<Keystroke> giveUp();

private:
    std::string pending_;
};

} // namespace host
