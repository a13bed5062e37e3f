/*
 * Lets the user look through the archive's files, one kind at a time. A single table, FileKinds,
 * supplies the menu's items, the suffixes drawn beside them and the masks for the pickers.
 * ListFilesByType shows the menu, finds the table row for the key that comes back, opens the list
 * and returns to the menu. A key without a row ends the loop.
 */
#include "apps/ferrow/dialogs/file_lists.h"

#include <algorithm>
#include <array>

#include "frontend/common/file_picker.h"
#include "frontend/common/menu.h"
#include "platform/base/text.h"

namespace ferrow {

using namespace frontend;

namespace {

struct FileKind {
    int Column;
    int Row;
    std::string_view Text; // begins with its key
    std::string_view Mask;
    std::string_view Suffix;

    // The key is not stored apart from the text, so changing the first character of a text changes
    // the key that selects it.
    char Key() const { return Text.front(); }
};

// First characters must differ, because the search takes the first row that matches. A new letter
// or digit has to be checked against both columns.
constexpr auto FileKinds = std::to_array<FileKind>({
    {4, 4, "Key frames", "*.KEY", "(KEY)"},
    {4, 6, "Wire frames", "*.PL", "(PL)"},
    {4, 8, "Meta-sequences", "*.PM", "(PM)"},
    {4, 10, "Rendered images", "*.6RN", "(6RN)"},
    {4, 12, "Paths", "*.PTH", "(PTH)"},
    {4, 14, "Sequence files", "*.SEQ", "(SEQ)"},
    {4, 16, "Grid-data files", "*.DTA", "(DTA)"},
    {44, 4, "Batch files", "*.BAT", "(BAT)"},
    {44, 6, "Local lights", "*.LLT", "(LLT)"},
    {44, 8, "Infinite lights", "*.LIT", "(LIT)"},
    {44, 10, "DXF wire frame files", "*.DXF", "(DXF)"},
    {44, 12, "Targa files", "*.TGA", "(TGA)"},
    {44, 15, "1. Table shaders", "TBLSHADR.*", "(TBLSHADR)"},
    {44, 16, "2. Texture maps", "TXRMAP.*", "(TXRMAP)"},
    {44, 17, "3. Reflectance maps", "RFLCTMAP.*", "(RFLCT)"},
    {44, 18, "4. Bar graph data", "*.DT1", "(DT1)"},
    {44, 19, "5. PCX files", "*.PCX", "(PCX)"},
    {44, 20, "6. TIF files", "*.TIF", "(TIF)"},
    {44, 21, "7. FLC files", "*.FLC", "(FLC)"},
    {44, 22, "8. FLI files", "*.FLI", "(FLI)"},
});

void DrawSuffixes() {
    WriteAt(42, 14, "OTHER FILES:");
    for (const FileKind& kind : FileKinds) {
        // An entry at column 4 that is padded to 24 columns ends at column 27, so its suffix
        // begins right after it at 28.
        console::moveTo(kind.Column + 24, kind.Row);
        // The range leaves out the parentheses: for "(KEY)" it starts at the second character and
        // is 3 long.
        WriteHighlighted(kind.Suffix, 2, Length(kind.Suffix) - 2);
    }
}

char FileTypeMenu(Workstation& station) {
    MenuRecord menu;
    for (const FileKind& kind : FileKinds) {
        const int width = base::isDigit(kind.Key()) ? 21 : 24;
        menu.Items.emplace_back(kind.Column, kind.Row, PadRight(kind.Text, width));
    }
    // Enter and Esc come back as keys like the others, but no row of the table begins with them.
    return RunMenuScreen(station, {.Title = "SELECT FILE TYPE",
                                   .Menu = menu,
                                   .EscText = "UTILITIES MENU",
                                   .OtherKeys = {Key::Enter, Key::Esc},
                                   .Decorate = DrawSuffixes});
}

// The lists are only for looking: what is picked from them is not used.
void ShowList(Workstation& station, std::string_view mask) {
    const PickerDialog dialog{.EnterText = "to continue"};
    const std::string& archive = station.Paths.ArchiveDirBS;
    // A fixed name with open extension, such as "TBLSHADR.*", is listed by its extensions, with
    // directory and mask passed separately. A mask such as "*.KEY" is joined to the directory and
    // listed by name.
    if (mask.ends_with(".*")) {
        PickFileExtension(station, dialog, archive, mask);
    } else {
        PickFile(station, dialog, std::string(archive).append(mask));
    }
}

} // namespace

void ListFilesByType(Workstation& station) {
    for (;;) {
        // The menu runs once per turn, as the argument of the search, and its key is compared with
        // each row's Key.
        const auto* kind = std::ranges::find(FileKinds, FileTypeMenu(station), &FileKind::Key);
        if (kind == FileKinds.end()) {
            return;
        }
        ShowList(station, kind->Mask);
    }
}

} // namespace ferrow
