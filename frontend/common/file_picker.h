// Choosing a file from a full-screen list with the pointer. Any key changes to typing its name.
#pragma once

#include <string>
#include <string_view>

#include "frontend/common/workstation.h"

namespace frontend {

struct PickerDialog {
    std::string Title;
    std::string EnterText;

    // For the typed entry: the caption is written at the place, and the prompt on the next row.
    std::string Caption;
    std::string Prompt;
    int PromptCol = 4;
    int PromptRow = 10;
    int MaxLen = 8;
};

// Of the files that match a mask such as "d:\ar\*.6rn": the chosen base name in small letters, the
// typed name, or nothing when the user leaves.
std::string PickFile(Workstation& station, const PickerDialog& dialog, std::string_view mask);

// Of the files of one base name, such as "TXRMAP.*": a chosen name comes with its extension.
std::string PickFileExtension(Workstation& station, const PickerDialog& dialog,
                              std::string_view directoryBS, std::string_view namePattern);

} // namespace frontend
