// The window's keys as the PC's.
#pragma once

#include <SDL.h>

#include <optional>

#include "host/user_input.h"

namespace host {

// Only the keys that write no text. The others come as text, by the user's own layout.
std::optional<Keystroke> keystrokeOf(const SDL_Keysym& key);

} // namespace host
