// The place behind a prompt in which the editors show what is being entered.
#pragma once

#include <string>
#include <string_view>

namespace frontend {

class EntryField {
public:
    // Writes the prompt in yellow at the cursor. The field begins behind it, in black.
    explicit EntryField(std::string_view prompt);

    const std::string& Text() const { return text_; }

    // Takes the character if it is one of `taken`, and obeys Backspace.
    void Edit(char code, std::string_view taken);

    // Writes over the field without clearing it first.
    void Overwrite(std::string_view text);

    void Clear();

private:
    void RemoveLast();

    int column_;
    int row_;
    std::string text_;
};

} // namespace frontend
