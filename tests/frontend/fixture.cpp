/*
 * Runs code on the simulated PC to its end, places the pointer and reads cell colours back as
 * strings that tests can compare.
 */
#include "tests/frontend/fixture.h"

#include "frontend/graphics/pointer.h"

namespace testing_support {
namespace {

// The member pointer selects text or background colour, so both readers share this loop; colour 14
// becomes E.
std::string digitsOf(Pc& pc, Colour base::Attribute::*colour, int column, int row, int length) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string digits;
    for (int i = 0; i < length; ++i) {
        digits += Digits[static_cast<int>(pc.cell(column + i, row).attribute.*colour)];
    }
    return digits;
}

} // namespace

void FrontEndTest::run(std::function<void()> code) {
    pc.start(std::move(code));
    pc.finish();
}

// The driver's placement holds while the mouse itself stays where it is.
void FrontEndTest::pointTo(int x, int y) {
    // Parking the mouse first makes the second call no movement, so the position set between them
    // stands.
    pc.pointAt({});
    frontend::SetPointerPosition(station, {x, y});
    pc.pointAt({});
}

std::string FrontEndTest::inkAt(int column, int row, int length) {
    return digitsOf(pc, &base::Attribute::text, column, row, length);
}

std::string FrontEndTest::paperAt(int column, int row, int length) {
    return digitsOf(pc, &base::Attribute::background, column, row, length);
}

} // namespace testing_support
