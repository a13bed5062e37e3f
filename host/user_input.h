// The host's keys and mouse buttons as the PC's.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string_view>

namespace host {

struct Keystroke {
    char code = 0;
    bool extended = false; // Key::Up and its like share their codes with accented letters

    bool operator==(const Keystroke&) const = default;
};

// Into the machine's keyboard, except that Ctrl-C interrupts the running program.
void press(Keystroke key);

struct TypedCharacter {
    std::size_t length = 0;             // in bytes
    std::optional<Keystroke> keystroke; // nothing when code page 437 lacks the character
};

// Of UTF-8 text. Nothing when the text ends before the character does.
std::optional<TypedCharacter> firstCharacter(std::string_view text);

// In the order in which both SDL and terminals number them.
enum class MouseButton : std::uint8_t { Left, Middle, Right };

// Tells the machine of every change. The middle button counts as both of the others.
class MouseButtons {
public:
    void set(MouseButton button, bool held);
    void releaseAll();

private:
    void tellMachine() const;
    bool isHeld(MouseButton button) const { return held_[static_cast<std::size_t>(button)]; }

    std::bitset<3> held_;
};

} // namespace host
