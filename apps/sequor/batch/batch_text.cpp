/*
 * Turns numbers into the fixed-decimal text of batch lines; the components of a vector go through
 * a 6-byte real, not a single.
 */
#include "apps/sequor/batch/batch_text.h"

#include "frontend/common/number_text.h"

namespace sequor {
namespace {

std::string Text(Real48 value, int decimals) { return frontend::RealToText(value, 0, decimals); }

std::string SingleText(Extended value, int decimals) {
    // The cast is not range-checked as Single is, so the value must already fit.
    return frontend::FixedPointText(static_cast<float>(value), 0, decimals);
}

std::string Text(const Vector& vector, int decimals) {
    return Text(vector[X], decimals) + ' ' + Text(vector[Y], decimals) + ' ' +
           Text(vector[Z], decimals);
}

} // namespace

std::string RealText0(Real48 value) { return Text(value, 0); }
std::string RealText2(Extended value) { return SingleText(value, 2); }
std::string RealText5(Extended value) { return SingleText(value, 5); }

std::string RealText1(const Vector& vector) { return Text(vector, 1); }
std::string RealText2(const Vector& vector) { return Text(vector, 2); }
std::string RealText5(const Vector& vector) { return Text(vector, 5); }

// Row 5 gives ESC[5;1f, which an ANSI driver takes as row 5, column 1.
std::string CursorToRow(int row) { return "\x1B[" + std::to_string(row) + ";1f"; }

} // namespace sequor
