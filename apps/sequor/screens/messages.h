// What sequor's screens share, and what it tells the user while it works or when it gives up.
#pragma once

#include <string>
#include <string_view>

#include "frontend/common/menu.h"
#include "frontend/common/workstation.h"

namespace sequor {

// The status line of the menus and of the preview summary.
inline constexpr std::string_view ToContinue = "to continue";
inline constexpr std::string_view ToSequenceMenu = "GENERATE SEQUENCE MENU";

// A menu with that status line, which Enter and Esc end.
frontend::MenuScreen SequenceMenuScreen(const std::string& title, const frontend::MenuRecord& menu);

// These two wait for a key or a button. An odd `kind` gives a higher and longer tone.
void ShowNotFound(frontend::Workstation& station, std::string_view name);
void BeepMessage(frontend::Workstation& station, int kind, std::string_view text1,
                 std::string_view text2);

void ShowGeneratingPath(const std::string& name);
void ShowWorking();

} // namespace sequor
