// Entering text. An editor writes its prompt and a blank at the cursor, and asks until the length
// is within its limits. Button 2 or both buttons, before the first key, give an empty text.
#pragma once

#include <string>
#include <string_view>

#include "frontend/common/workstation.h"

namespace frontend {

// What an entry does with the name list. Insert ends any entry and remembers it.
struct History {
    bool Recall = false;   // F1 to F5 fetch a name
    bool Remember = false; // the entered name goes onto the list
};

// For file names: at most 12 characters.
std::string EditLineWithHistory(Workstation& station, std::string_view prompt, int minLength,
                                int maxLength, History history = {});

// For paths and commands: at most 128 characters.
std::string EditTextLine(Workstation& station, std::string_view prompt, int minLength,
                         int maxLength);

} // namespace frontend
