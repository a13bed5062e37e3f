/*
 * Turns cells of a Lotus worksheet into bar heights. The file is read whole, then the user names
 * the first and the last cell, and the range is checked before its values are scanned. Each step
 * hands back nothing when the user gives up or a message was shown, and the steps after it are
 * then left out.
 */
#include "apps/pillar/dialogs/worksheet_dialog.h"

#include <functional>
#include <iterator>

#include "apps/pillar/dialogs/errors.h"
#include "apps/pillar/graph/bar_graph.h"
#include "apps/pillar/graph/worksheet.h"
#include "frontend/common/line_editors.h"
#include "frontend/common/notices.h"
#include "frontend/common/number_field.h"
#include "frontend/common/text_screen.h"
#include "frontend/common/waits.h"
#include "platform/base/text.h"
#include "platform/dos/file.h"

namespace pillar {
namespace {

using namespace frontend;

constexpr int PromptColumn = 4;

// The name is typed without its extension, which LoadLotusHeights adds.
std::string AskWorksheetName(Workstation& station) {
    DrawTextWindow("ENTER LOTUS FILE NAME");
    console::moveTo(NoticeColumn, NoticeRow);
    return EditLineWithHistory(station, "Enter name of wk1 file: ", 0, 128, {.Remember = true});
}

// Any dos::Error ends in the same notice, and after a key or button in an empty result.
std::optional<base::Bytes> LoadLotusFile(Workstation& station, const std::string& fileName) {
    try {
        return dos::readFile(station.Paths.ArchiveDirBS + fileName);
    } catch (const dos::Error&) {
        DrawTextWindow("");
        WriteAt(NoticeColumn, NoticeRow, fileName + " not found");
        WaitKeyOrButton(station);
        return std::nullopt;
    }
}

// The question for the row stands two lines below ScreenRow, so the first cell takes rows 4 and 6
// and the last cell 8 and 10.
struct CellPrompts {
    int ScreenRow;
    std::string_view ForColumn;
    std::string_view ForRow;
};

constexpr CellPrompts FirstCell{
    4, "Enter column of first cell (A - Z): ", "Enter row of first cell (1 - 100): "};
constexpr CellPrompts LastCell{
    8, "Enter column of last cell (A - Z): ", "Enter row of first last (1 - 100): "};

std::optional<CellAddress> AskCell(Workstation& station, const CellPrompts& prompts,
                                   const std::function<char()>& readKey) {
    WriteAt(PromptColumn, prompts.ScreenRow, Colour::Yellow, prompts.ForColumn);
    char letter = 0;
    // A single key is the answer, with no Enter after it. Enter instead of a letter gives up, and
    // other keys are ignored.
    while (!base::isLetter(letter = readKey())) {
        if (letter == Key::Enter) {
            return std::nullopt;
        }
    }
    Write(Colour::Black, std::string(1, letter));

    console::moveTo(PromptColumn, prompts.ScreenRow + 2);
    const std::optional row = EditNumberField(station, prompts.ForRow, 1, 100).Value;
    console::writeLine();
    if (!row) {
        return std::nullopt;
    }
    // Cells count from 0 here, so column B, row 5 becomes column 1, row 4.
    return CellAddress{.Column = letter - 'A', .Row = *row - 1};
}

std::optional<CellRange> AskLotusRange(Workstation& station) {
    DrawTextWindow("ENTER LOTUS DATA");
    // The last cell is asked for only when the first is complete. Giving up at either one drops
    // both.
    if (const auto first = AskCell(station, FirstCell, [&] { return WaitKeyOrButton(station); })) {
        if (const auto last = AskCell(station, LastCell, WaitForKey)) {
            return CellRange(*first, *last);
        }
    }
    return std::nullopt;
}

// std::nullopt_t converts to an optional of any type, so a caller can show the message and return
// in one statement.
std::nullopt_t Refuse(Workstation& station, std::string_view message) {
    RefuseHeights(station, message);
    return std::nullopt;
}

std::optional<std::vector<float>> ReadLotusRange(Workstation& station, base::ByteView worksheet) {
    const std::optional range = AskLotusRange(station);
    if (!range) {
        return std::nullopt;
    }
    // A1 to A12 and A1 to L1 pass, as does a single cell. A1 to B2 is refused.
    if (range->Columns() > 1 && range->Rows() > 1) {
        return Refuse(station, "Error: cells from a single row or column must be chosen");
    }
    // The range is a single line by now, so its size is the number of bars: 20 pass, 21 do not.
    if (range->Size() > MaxBars) {
        return Refuse(station, "More then 20 bars selected");
    }
    std::vector<float> values = ScanLotusCells(worksheet, *range);
    // The values do not say which cells they came from, so a gap could not be placed. An
    // incomplete set is refused as a whole.
    if (std::ssize(values) < range->Size()) {
        return Refuse(station, "Error occurred in trying to read cells.");
    }
    return values;
}

} // namespace

std::optional<std::vector<float>> LoadLotusHeights(Workstation& station) {
    const std::optional worksheet = LoadLotusFile(station, AskWorksheetName(station) + ".wk1");
    // ReadLotusRange only gets a view of the bytes, so `worksheet` has to outlive the call.
    // Without a file, no cells are asked for.
    return worksheet ? ReadLotusRange(station, *worksheet) : std::nullopt;
}

} // namespace pillar
