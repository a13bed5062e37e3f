// Failures that pillar survives, so that the user's graph does too.
#pragma once

#include <concepts>
#include <string_view>

#include "frontend/common/notices.h"
#include "frontend/common/text_screen.h"
#include "frontend/common/waits.h"
#include "platform/dos/error.h"

namespace pillar {

inline void ShowError(frontend::Workstation& station, std::string_view text) {
    frontend::ShowNotice(station, "ERROR", text);
}

// Where the heights dialogs give up. The user is sent back to choose the heights again.
inline void RefuseHeights(frontend::Workstation& station, std::string_view text) {
    frontend::DrawTextWindow("ERROR");
    frontend::ShowStatusLine("", "Bar Graph Menu", "");
    frontend::WriteAt(frontend::NoticeColumn, frontend::NoticeRow, text);
    frontend::WaitKeyOrButton(station);
}

// Does the work. When DOS refuses a part of it, tells the user why and gives false.
bool Attempt(frontend::Workstation& station, const std::invocable auto& work) {
    try {
        work();
        return true;
    } catch (const dos::Error& error) {
        ShowError(station, error.what());
        return false;
    }
}

} // namespace pillar
