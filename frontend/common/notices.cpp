#include "frontend/common/notices.h"

#include "frontend/common/files.h"
#include "frontend/common/graphic_text.h"
#include "frontend/common/text_screen.h"
#include "frontend/common/waits.h"

namespace frontend {

void DrawNoticeScreen(std::string_view title) {
    DrawTextWindow(title);
    ShowStatusLine("", "to continue", "");
    console::setTextColour(Colour::Black);
    console::moveTo(NoticeColumn, NoticeRow);
}

void ShowNotice(Workstation& station, std::string_view title, std::string_view text) {
    DrawNoticeScreen(title);
    console::write(text);
    WaitKeyOrButton(station);
}

bool FileExistsOrNotify(Workstation& station, std::string_view path) {
    if (FileExists(path)) {
        return true;
    }
    ClearTextScreen();
    ShowStatusLine("", "to continue", "");
    WriteAt(1, NoticeRow, Colour::Black, path);
    Write(Colour::Yellow, " not found");
    WaitKeyOrButton(station);
    return false;
}

bool FileExistsOrNotifyBox(Workstation& station, std::string_view path) {
    if (FileExists(path)) {
        return true;
    }
    ShowMessageBoxAndWait(station, "", path, " not found");
    return false;
}

void ShowMessageBox(std::string_view title, std::string_view text1, std::string_view text2) {
    DrawGraphicWindow(title);
    DrawHighlightedText(1, 43, std::string(text1).append(text2), 1, Length(text1));
}

void ShowMessageBoxAndWait(Workstation& station, std::string_view title, std::string_view text1,
                           std::string_view text2) {
    ShowMessageBox(title, text1, text2);
    ShowPromptLine("", "To continue", "");
    WaitKeyOrButton(station);
}

} // namespace frontend
