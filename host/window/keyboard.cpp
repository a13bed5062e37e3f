/*
 * Translates SDL keys that write no text into PC keystrokes, trying the fixed keys first, then
 * Ctrl with a letter, the function keys and the cursor table. Other keys give nothing, which
 * leaves them to text input.
 */
#include "host/window/keyboard.h"

#include <array>

#include "platform/base/keys.h"

namespace host {
namespace {

struct CursorKey {
    SDL_Keycode key;
    SDL_Keycode onKeypad; // while Num Lock is off
    char code;
};

constexpr auto CursorKeys = std::to_array<CursorKey>({
    {SDLK_UP, SDLK_KP_8, Key::Up},
    {SDLK_DOWN, SDLK_KP_2, Key::Down},
    {SDLK_LEFT, SDLK_KP_4, Key::Left},
    {SDLK_RIGHT, SDLK_KP_6, Key::Right},
    {SDLK_HOME, SDLK_KP_7, Key::Home},
    {SDLK_END, SDLK_KP_1, Key::End},
    {SDLK_PAGEUP, SDLK_KP_9, Key::PageUp},
    {SDLK_PAGEDOWN, SDLK_KP_3, Key::PageDown},
    {SDLK_INSERT, SDLK_KP_0, Key::Insert},
    {SDLK_DELETE, SDLK_KP_PERIOD, Key::Delete},
});

} // namespace

std::optional<Keystroke> keystrokeOf(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Keystroke{Key::Enter};
    case SDLK_ESCAPE: return Keystroke{Key::Esc};
    case SDLK_BACKSPACE: return Keystroke{Key::Backspace};
    case SDLK_TAB: return Keystroke{Key::Tab};
    default: break;
    }
    if ((key.mod & KMOD_CTRL) != 0 && key.sym >= SDLK_a && key.sym <= SDLK_z) {
        // Ctrl-A is 1 and Ctrl-Z is 26; for C, 'c' - 'a' + 1 gives 3.
        return Keystroke{static_cast<char>(key.sym - SDLK_a + 1)};
    }
    // F11 and F12 lie outside the range and give nothing.
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) {
        return Keystroke{.code = Key::function(key.sym - SDLK_F1 + 1), .extended = true};
    }
    const bool numLock = (key.mod & KMOD_NUM) != 0;
    for (const CursorKey& cursorKey : CursorKeys) {
        // With Num Lock on, the keypad's 8 finds no entry, so it can arrive as a digit; the
        // separate cursor keys match either way.
        if (key.sym == cursorKey.key || (key.sym == cursorKey.onKeypad && !numLock)) {
            return Keystroke{.code = cursorKey.code, .extended = true};
        }
    }
    return std::nullopt;
}

} // namespace host
