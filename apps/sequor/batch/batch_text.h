// The text of a batch as it grows, and the forms in which numbers go into its lines.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "apps/sequor/arithmetic.h"

namespace sequor {

class BatchText {
public:
    // One line of texts and integers, with nothing put between them.
    void Line(const auto&... parts) {
        (Append(parts), ...);
        Append("\r\n");
    }

    std::string Take() { return std::move(text_); }

private:
    void Append(std::string_view text) { text_ += text; }
    void Append(int number) { text_ += std::to_string(number); }

    std::string text_;
};

// The digit is the number of decimals. With two and five the value is made a single first.
std::string RealText0(Real48 value);
std::string RealText2(Extended value);
std::string RealText5(Extended value);

// Three numbers with blanks between them.
std::string RealText1(const Vector& vector);
std::string RealText2(const Vector& vector);
std::string RealText5(const Vector& vector);

// What echo sends to put the cursor at the start of a row.
std::string CursorToRow(int row);

} // namespace sequor
