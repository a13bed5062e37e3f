/*
 * A line of input typed at the cursor, kept in step with the screen. The constructor writes the
 * prompt and remembers where the entry begins; Overwrite and Clear go back there, while Edit works
 * at the current cursor position, which must therefore still be at the end of the entry.
 */
#include "frontend/common/entry_field.h"

#include "frontend/common/text_screen.h"
#include "platform/base/text.h"

namespace frontend {

EntryField::EntryField(std::string_view prompt) {
    Write(Colour::Yellow, prompt);
    console::setTextColour(Colour::Black);
    column_ = console::cursorColumn();
    row_ = console::cursorRow();
}

void EntryField::Edit(char code, std::string_view taken) {
    // A code that is neither in `taken` nor Backspace is ignored.
    if (base::contains(taken, code)) {
        text_ += code;
        console::write(code);
    } else if (code == Key::Backspace && !text_.empty()) {
        RemoveLast();
    }
}

void EntryField::Overwrite(std::string_view text) {
    text_ = text;
    WriteAt(column_, row_, text_);
}

void EntryField::Clear() {
    // The blanks are counted from the old text, so it is emptied last.
    WriteAt(column_, row_, Blanks(Length(text_)));
    console::moveTo(column_, row_);
    text_.clear();
}

void EntryField::RemoveLast() {
    text_.pop_back();
    // A long entry goes on in the next row, and a backspace character does not lead back from it.
    const bool wrapped = console::cursorColumn() == 1;
    // With the cursor in column 1 of row 11, the character to erase is in the last column of row
    // 10.
    const int column = wrapped ? console::Columns : console::cursorColumn() - 1;
    const int row = wrapped ? console::cursorRow() - 1 : console::cursorRow();
    WriteAt(column, row, " ");
    console::moveTo(column, row);
}

} // namespace frontend
