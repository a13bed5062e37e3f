/*
 * Draws the headings and hints of the entry dialogs and reads their fields, which share one row.
 * The field functions build on each other: AskText and AskNumber read single values, and AskFrames
 * and AskOutputFrames combine numbers into a Sequence. An input sequence has to be complete before
 * its output is asked for, because the output takes its number of frames from it. An empty
 * optional carries the user's wish to leave up to the caller.
 */
#include "apps/ferrow/dialogs/entry_row.h"

#include <utility>

#include "frontend/common/file_picker.h"
#include "frontend/common/line_editors.h"
#include "frontend/common/number_field.h"
#include "frontend/common/text_screen.h"

namespace ferrow {

using namespace frontend;

namespace {

constexpr int HintRow = 20;

void BlankHintRow(int row) { WriteAt(Margin, row, Blanks(70)); }

// The row is blanked first, since a short hint would leave the end of a longer one standing.
void ShowHint(std::string_view text) {
    BlankHintRow(HintRow);
    WriteAt(Margin, HintRow, Colour::Yellow, text);
    console::setTextColour(Colour::White);
}

} // namespace

std::string Bracket(std::string_view title, int width) {
    // Two columns go to the corners and the rest is shared out, with an odd column going to the
    // left. "Input files" in a width of 22 leaves 9, so 5 before the title and 4 after it. "Output
    // files" in 14 leaves none. The title may be at most width - 2 long.
    const int line = width - 2 - Length(title);
    return Glyph::TopLeft + Repeat(Glyph::HorizontalLine, line - line / 2).append(title) +
           Repeat(Glyph::HorizontalLine, line / 2) + Glyph::TopRight;
}

void DrawHeadings(std::string_view brackets, std::string_view columns) {
    WriteAt(Margin, EntryRow - 2, Colour::Yellow, brackets);
    WriteAt(Margin, EntryRow - 1, columns);
}

std::string FileBrackets() {
    return Bracket("Input files", 25) + Blanks(11) + Bracket("Output files", 20);
}

void DrawImageEntryScreen(std::string_view title, std::string_view moreColumns,
                          std::string_view inputName) {
    DrawTextWindow(title);
    ShowStatusLine("", "to continue", "");
    DrawHeadings(Bracket("Input files", 22) + Blanks(4) + Bracket("Output files", 14),
                 std::string("Name      <1st> <Last>    Name     <1st>").append(moreColumns));
    WriteAt(Margin, EntryRow, Colour::White, inputName);
}

std::string Quoted(std::string_view text) { return std::string("\"").append(text).append("\""); }

void ShowEnterHint(std::string_view meaning) {
    ShowHint(std::string("Press ").append(BareEnterGlyph).append(" for ").append(meaning));
}

void ClearEnterHint() { ShowHint(""); }

void ShowEntryHints(std::string_view line1, std::string_view line2) {
    // Row 19 is left alone. The last of these rows is blanked although no hint is written there.
    for (const int row : {HintRow - 2, HintRow, HintRow + 1, HintRow + 2}) {
        BlankHintRow(row);
    }
    // A single line is no choice, so it appears without the heading.
    if (!line2.empty()) {
        WriteAt(Margin, HintRow - 2, Colour::Yellow, "Enter one of the following:");
    }
    console::moveTo(Margin, HintRow);
    WriteHighlighted(line1);
    console::moveTo(Margin, HintRow + 1);
    WriteHighlighted(line2);
}

std::string AskText(Workstation& station, int column, int maxLength) {
    // An entry that is asked for again may still stand there.
    WriteAt(column + 1, EntryRow, Blanks(maxLength));
    console::moveTo(column, EntryRow);
    return EditTextLine(station, "", 0, maxLength);
}

std::optional<int> AskNumber(Workstation& station, int column, int min, int max) {
    console::moveTo(column, EntryRow);
    return EditNumberField(station, "", min, max).Value;
}

std::optional<int> AskFirstFrame(Workstation& station, int column, int maxFrame) {
    ShowEnterHint("a single file");
    const auto first = AskNumber(station, column, 1, maxFrame);
    ClearEnterHint();
    return first;
}

// There are three outcomes. No first frame gives a single file, a first without a last gives no
// value, and both give a range. Callers must not take the single file for a user who left.
std::optional<Sequence> AskFrames(Workstation& station, std::string name, int firstColumn,
                                  int lastColumn, int maxFrame) {
    const auto first = AskFirstFrame(station, firstColumn, maxFrame);
    if (!first) {
        return Sequence{std::move(name)};
    }
    // The first frame is the lower limit of the last, so a range cannot run backwards; 5 to 5 is a
    // sequence of one.
    const auto last = AskNumber(station, lastColumn, *first, maxFrame);
    if (!last) {
        return std::nullopt;
    }
    return Sequence{std::move(name), FrameRange{*first, *last}};
}

std::optional<Sequence> AskOutputFrames(Workstation& station, std::string name,
                                        const Sequence& input, int column, int maxFrame) {
    if (!input.Frames) {
        return Sequence{std::move(name)};
    }
    const auto first = AskNumber(station, column, 1, maxFrame);
    if (!first) {
        return std::nullopt;
    }
    // Input frames 5 to 9 with a first output frame of 1 give the output frames 1 to 5.
    return Sequence{std::move(name), FramesLike(*input.Frames, *first)};
}

std::optional<std::string> PickImage(Workstation& station, std::string_view title,
                                     std::string_view prompt) {
    const PickerDialog dialog{
        .Title = std::string(title), .EnterText = "to continue", .Prompt = std::string(prompt)};
    // With "*" as the name, ImagePath yields the mask for the archive's images.
    const std::string name = PickFile(station, dialog, ImagePath(station.Paths, "*"));
    return name.empty() ? std::nullopt : std::optional(StripFrameNumber(name));
}

std::string ImagePath(const PathSettings& paths, std::string_view name) {
    // Nothing is put between directory and name, so ArchiveDirBS must already end in its
    // separator.
    return std::string(paths.ArchiveDirBS).append(name).append(".6rn");
}

} // namespace ferrow
