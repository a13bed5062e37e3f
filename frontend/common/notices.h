// Telling the user something, on a text screen or at the foot of a graphics screen.
#pragma once

#include <string_view>

#include "frontend/common/workstation.h"

namespace frontend {

// Where the text of a notice, and of most one-line dialogs, begins.
inline constexpr int NoticeColumn = 4;
inline constexpr int NoticeRow = 10;

// A full-screen window with "to continue" on the status line, ready to be written on in black at
// the notice's place.
void DrawNoticeScreen(std::string_view title = {});

// That screen with one line, and WaitKeyOrButton.
void ShowNotice(Workstation& station, std::string_view title, std::string_view text);

// FileExists, with a " not found" notice and a wait when it does not.
bool FileExistsOrNotify(Workstation& station, std::string_view path);
bool FileExistsOrNotifyBox(Workstation& station, std::string_view path); // on a graphics screen

// The bottom nine rows of a graphics screen, with text1 in yellow and text2 in white.
void ShowMessageBox(std::string_view title, std::string_view text1, std::string_view text2);
void ShowMessageBoxAndWait(Workstation& station, std::string_view title, std::string_view text1,
                           std::string_view text2);

} // namespace frontend
