// Waiting for the user. Letters come back in capitals.
#pragma once

#include <initializer_list>

#include "frontend/common/workstation.h"

namespace frontend {

// One whole key, from the keyboard alone. An extended key is one code: Key::Up and its like.
char WaitForKey();

// Passes over every other key.
char WaitForKeyOf(std::initializer_list<char> accepted);

// Takes the key that is waiting, if there is one: how the user stops a long job.
bool TakeWaitingKey();

// Button 2 is Enter and both buttons are Esc. An extended key is Key::Extended, taken whole.
char WaitKeyOrButton(Workstation& station);

// Writes the key at the cursor, unless it is Esc or Key::Extended.
char ReadKeyEcho();

} // namespace frontend
