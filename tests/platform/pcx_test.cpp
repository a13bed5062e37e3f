/*
 * Decodes small files of 4 x 2 pixels in several layouts, and compares the result code and the
 * pixels collected line by line.
 */
#include <gtest/gtest.h>

#include "platform/kit/gx.h"
#include "platform/kit/pcx.h"
#include "tests/platform/pcx_file.h"

namespace {

TEST(Pcx, DecodesEveryLayoutAndRefusesDamage) {
    struct Case {
        const char* name;
        base::Bytes file;
        int result;
        base::Bytes pixels;
    };
    // In the second case the four planes give bits 1, 2, 4 and 8 to successive pixels, and the run
    // 0xC4 0x80 sets the next line's first pixel in all four, making 15. In the fifth, 0xC0 9 is a
    // run of none, and seven times 200 crosses the line's end.
    const std::vector<Case> cases{
        {"one bit", pcxFile(1, 1, {0xA0, 0x10}), 0, {1, 0, 1, 0, 0, 0, 0, 1}},
        {"four planes",
         pcxFile(1, 4, {0x80, 0x40, 0x20, 0x10, 0xC4, 0x80}),
         0,
         {1, 2, 4, 8, 15, 0, 0, 0}},
        {"packed", pcxFile(4, 1, {0x12, 0x34, 0xC2, 0xF0}), 0, {1, 2, 3, 4, 15, 0, 15, 0}},
        {"a run across lines",
         pcxFile(8, 1, {1, 0xC0, 9, 0xC7, 200}),
         0,
         {1, 200, 200, 200, 200, 200, 200, 200}},
        {"cut short", pcxFile(8, 1, {0xC5, 3}), kit::gxErrorRead, {3, 3, 3, 3}},
        {"true colour", pcxFile(8, 3, {0xFF, 0}), kit::gxErrorBadFormat, {}},
        {"three bits", pcxFile(3, 1, {0xFF, 0}), kit::gxErrorBadFormat, {}},
    };
    for (const Case& each : cases) {
        base::Bytes pixels;
        const auto collect = [&](int, base::ByteView line) {
            pixels.insert(pixels.end(), line.begin(), line.end());
        };
        EXPECT_EQ(kit::pcxDecode(each.file, collect), each.result) << each.name;
        // Checked after errors too: the run of five in the short file completes one line, which is
        // still delivered.
        EXPECT_EQ(pixels, each.pixels) << each.name;
    }
}

} // namespace
