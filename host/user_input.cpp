/*
 * Turns host input into what the PC understands: keystrokes go to its keyboard, UTF-8 bytes become
 * code page characters, and held mouse buttons become one button state. press() and MouseButtons
 * act on the current machine; firstCharacter() only reads its text and reports how many bytes the
 * character took.
 */
#include "host/user_input.h"

#include <bit>

#include "platform/base/keys.h"
#include "platform/machine/machine.h"

namespace host {

void press(Keystroke key) {
    machine::Machine& pc = machine::current();
    if (key.extended) {
        pc.input.typeExtended(key.code);
    } else if (key.code == Key::CtrlC) {
        pc.interrupt();
    } else {
        pc.input.type(key.code);
    }
}

std::optional<TypedCharacter> firstCharacter(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto lead = static_cast<std::uint8_t>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        return TypedCharacter{1, Keystroke{text.front()}};
    }
    // A continuation byte cannot lead, and no sequence is longer than four bytes: one byte is
    // passed over without a keystroke.
    if (length == 1 || length > 4) {
        return TypedCharacter{1};
    }

    // The mask drops the length bits. For C3 A9 the length is 2, the lead gives 3, and 3 << 6 |
    // 0x29 is 0xE9.
    char32_t codePoint = lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (i == text.size()) {
            return std::nullopt;
        }
        if ((text[i] & 0xC0) != 0x80) {
            // The byte that breaks the sequence is not counted, so it can begin the next
            // character.
            return TypedCharacter{i};
        }
        codePoint = codePoint << 6 | (text[i] & 0x3F);
    }
    // The code page has pictures in the places of the control keys: a typed heart is no Ctrl-C.
    const auto code = machine::fromUnicode(codePoint);
    const bool isKey = code && *code >= Key::Space;
    return TypedCharacter{length, isKey ? std::optional(Keystroke{*code}) : std::nullopt};
}

void MouseButtons::set(MouseButton button, bool held) {
    held_[static_cast<std::size_t>(button)] = held;
    tellMachine();
}

void MouseButtons::releaseAll() {
    held_.reset();
    tellMachine();
}

void MouseButtons::tellMachine() const {
    using machine::Buttons;
    const bool left = isHeld(MouseButton::Left);
    const bool right = isHeld(MouseButton::Right);
    Buttons buttons = Buttons::None;
    if (isHeld(MouseButton::Middle) || (left && right)) {
        buttons = Buttons::Both;
    } else if (left || right) {
        buttons = left ? Buttons::Left : Buttons::Right;
    }
    machine::current().input.setButtons(buttons);
}

} // namespace host
