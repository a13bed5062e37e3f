// Small dialogs: a two-way question, a rubber rectangle, and a pause before a change of mode.
#pragma once

#include <string_view>

#include "frontend/common/workstation.h"

namespace frontend {

// Gives the first letter of the chosen option. There is no other way out.
char PromptOption(Workstation& station, std::string_view title, std::string_view question,
                  std::string_view option1, std::string_view option2, int column = 4, int row = 10);

// PromptOption with "Yes" and "No".
bool Confirm(Workstation& station, std::string_view title, std::string_view question,
             int column = 4, int row = 10);

bool ConfirmOverwrite(Workstation& station, std::string_view name);

// In pixels, with y upward.
struct PixelRect {
    int Left = 0;
    int Bottom = 0;
    int Right = 0;
    int Top = 0;

    bool operator==(const PixelRect&) const = default;
};

// Two clicks on a graphics screen make a rectangle of the screen's own shape.
PixelRect DragRectangle(Workstation& station, std::string_view title);

void WaitThenSetDisplayMode(Workstation& station, ScreenMode mode);

} // namespace frontend
