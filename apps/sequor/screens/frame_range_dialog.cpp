/*
 * Lets the user narrow the frames of a sequence through a menu that is redrawn after each change.
 * The range lives in the dialog alone until Enter returns it, so leaving in another way discards
 * the edits. Each number is asked for on a cleared screen, with limits taken from the range as it
 * stands.
 */
#include "apps/sequor/screens/frame_range_dialog.h"

#include "apps/sequor/screens/messages.h"
#include "frontend/common/menu.h"
#include "frontend/common/number_field.h"
#include "frontend/common/number_text.h"

namespace sequor {

using namespace frontend;

namespace {

// Returns only with a number: an entry that yields none gives a beep, and the field starts again
// from the remembered cursor position.
int EditNumberUntilAccepted(Workstation& station, const std::string& prompt, int min, int max) {
    const int column = console::cursorColumn();
    const int row = console::cursorRow();
    for (;;) {
        if (const std::optional<int> value = EditNumberField(station, prompt, min, max).Value) {
            return *value;
        }
        Beep();
        WriteAt(column, row, Blanks(5));
        console::moveTo(column, row);
    }
}

int AskNumber(Workstation& station, const std::string& what, int min, int max) {
    ClearTextScreen();
    console::moveTo(4, 4);
    return EditNumberUntilAccepted(
        station, "Enter " + what + " (" + IntToText(min) + " - " + IntToText(max) + ") ", min, max);
}

char ShowFrameRangeMenu(Workstation& station, const FrameRange& range) {
    const MenuRecord menu{{
        {4, 4, "First frame = " + IntToText(range.RangeFirst)},
        {4, 6, "Last frame = " + IntToText(range.RangeLast)},
        {4, 10, "Total number of frames = " + IntToText(range.RangeTotal)},
    }};
    return RunMenuScreen(station, SequenceMenuScreen("RANGE OF FRAMES TO GENERATE", menu));
}

} // namespace

std::optional<FrameRange> FrameRangeDialog(Workstation& station, int sequenceLength) {
    FrameRange range;
    range.SetLast(sequenceLength);
    for (;;) {
        switch (ShowFrameRangeMenu(station, range)) {
        case 'F':
            // The limit is the sequence's length and not the current last frame. With 1 to 50
            // chosen out of 100, 80 can be entered and goes to SetFirst.
            range.SetFirst(AskNumber(station, "number of 1st frame", 1, sequenceLength));
            break;
        case 'L':
            // The lower limit is the current first frame, so the range cannot be entered
            // backwards.
            range.SetLast(
                AskNumber(station, "number of last frame", range.RangeFirst, sequenceLength));
            break;
        case 'T':
            // Limited by the current width, so the total is to be chosen after the two ends.
            range.RangeTotal =
                AskNumber(station, "total number of frames to be generated", 1, range.Width());
            break;
        case Key::Enter: return range;
        default: return std::nullopt;
        }
    }
}

} // namespace sequor
