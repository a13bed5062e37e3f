/*
 * Gives sequor's screens a common look and reports progress and failure. The notices that wait
 * return only once the user has reacted, whereas the progress texts return at once so that the
 * work can go on.
 */
#include "apps/sequor/screens/messages.h"

#include "apps/sequor/files/run_sheet.h"
#include "frontend/common/notices.h"
#include "frontend/common/text_screen.h"
#include "frontend/common/waits.h"
#include "platform/kit/gx.h"

namespace sequor {

using namespace frontend;

namespace {

constexpr int MessageRow = 12;

} // namespace

MenuScreen SequenceMenuScreen(const std::string& title, const MenuRecord& menu) {
    return {.Title = title,
            .Menu = menu,
            .EnterText = std::string(ToContinue),
            .EscText = std::string(ToSequenceMenu),
            .OtherKeys = {Key::Enter, Key::Esc}};
}

void ShowNotFound(Workstation& station, std::string_view name) {
    // Cut first, so that the highlighted length is that of the text really shown.
    const std::string shown = Cut(name, MaxNameLength);
    DrawTextWindow({});
    console::moveTo(NoticeColumn, NoticeRow);
    WriteHighlighted(shown + " not found ", Length(shown) + 1, 10);
    WaitKeyOrButton(station);
}

void BeepMessage(Workstation& station, int kind, std::string_view text1, std::string_view text2) {
    // An even kind gives a tone of 300 for 75 ms, an odd one 700 for 125 ms.
    console::playTone(kind % 2 * 400 + 300, std::chrono::milliseconds(kind % 2 * 50 + 75));
    // Without a first line there is only the tone: the screen stays as it is and no key is
    // awaited.
    if (text1.empty()) {
        return;
    }
    DrawTextWindow({});
    ShowStatusLine({}, ToContinue, {});
    WriteAt(NoticeColumn, MessageRow, text1); // in the white that the status line leaves
    WriteAt(NoticeColumn, MessageRow + 1, text2);
    WaitKeyOrButton(station);
}

void ShowGeneratingPath(const std::string& name) {
    const std::string named = name.empty() ? "" : "Generating the path: ";
    const std::string rest = name.empty() ? "Generating a path" : name;
    // Text can't be placed by row and column over a graphics screen, so a message box is used
    // there.
    if (kit::gxQueryMode() == kit::GxMode::Graphics) {
        ShowMessageBox({}, named, rest);
        return;
    }
    DrawTextWindow({});
    WriteAt(NoticeColumn, NoticeRow, Colour::Yellow, named + rest);
}

void ShowWorking() {
    constexpr std::string_view Text = "Working...";
    // The padding wipes ten columns after the text, and the cursor is then put back right behind
    // the dots.
    WriteAt(NoticeColumn, MessageRow, PadRight(Text, 20));
    console::moveTo(NoticeColumn + Length(Text), MessageRow);
}

} // namespace sequor
