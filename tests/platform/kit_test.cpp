/*
 * Draws through the gx calls and reads the result back from the PC's screen, as pixels, text or
 * palette. The fixture enters the 16-colour mode of 640 x 480 first, and tests that need another
 * mode switch by themselves. Colours, viewport and raster operation are state kept between calls,
 * so the order of the calls in a test matters.
 */
#include <gtest/gtest.h>

#include "platform/kit/gx.h"
#include "tests/support/pc.h"

namespace {

using namespace kit;
using namespace testing_support;

class Kit : public ::testing::Test {
protected:
    Kit() { enter(gxVga640x480x16); }

    // A function of its own because a failed ASSERT_ returns, which works only in a function
    // without a result and not in a constructor.
    static void enter(int displayType) {
        ASSERT_EQ(gxSetDisplay(displayType), gxSuccess);
        ASSERT_EQ(gxSetMode(GxMode::Graphics), gxSuccess);
    }

    // The top-left corner of the screen, a hexadecimal digit for each pixel.
    std::string corner(int width, int height) {
        std::string picture;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Holds for colours 0 to 15 only; 0 shows as a dot.
                picture += ".123456789ABCDEF"[pc.pixel(x, y)];
            }
            picture += '|';
        }
        return picture;
    }

    Pc pc;
};

TEST_F(Kit, DrawsLinesAndBoxesWithinViewportAndClipRectangle) {
    gxSetColor(1);
    gxFillStyle(gxSolidFill, 2);
    gxBox(3, 2, 0, 0, GxBoxStyle::OutlineAndFill);
    gxViewport(4, 0, 9, 9);
    gxClipRect(0, 0, 6, 3);
    gxClipEnable(true);
    gxSetColor(3);
    gxMoveTo(-30000, -30000);
    // Coordinates count from the viewport's corner, so the diagonal meets the screen at (4,0),
    // (5,1) and (6,2). The next point, (7,3), lies beyond the clip rectangle, whose right edge 6
    // counts from the screen's corner.
    gxLineTo(30000, 30000);
    EXPECT_EQ(corner(8, 4), "11113...|1221.3..|1111..3.|........|");

    gxViewport(1, 1, 5, 1);
    // Clears columns 1 to 5 of row 1 only, including the line's pixel at column 5.
    gxClearViewport();
    EXPECT_EQ(corner(8, 3), "11113...|1.......|1111..3.|");
}

TEST_F(Kit, TakesAwayWhatIsDrawnTwiceByExclusiveOr) {
    gxFillStyle(gxSolidFill, 5);
    gxBox(0, 0, 9, 9, GxBoxStyle::Fill);
    const std::string before = corner(12, 12);
    gxSetRasterOp(GxRasterOp::ExclusiveOr);
    gxLineStyle(gxSolidLine, 3);
    gxMoveTo(0, 1);
    gxLineTo(10, 6);
    // Colour 5 combined with 15 gives 10, shown as A. The line is three pixels thick around row 1,
    // so row 3 keeps its 5. Drawing it backwards must hit the same pixels to restore them.
    EXPECT_EQ(corner(1, 4), "A|A|A|5|");
    gxLineTo(0, 1);
    EXPECT_EQ(corner(12, 12), before);
}

TEST_F(Kit, TextIsACaptionUntilItIsPaintedOver) {
    gxMoveTo(16, 470);
    gxText("Press a key");
    int x = 0;
    int y = 0;
    gxGetPosition(x, y);
    EXPECT_EQ(x, 16 + 11 * 8);
    EXPECT_EQ(pc.text(), "  Press a key\n");

    // The box ends at pixel 56, the first of column 7. That column holds the blank after Press, so
    // the a in column 8 stays.
    gxBox(0, 460, 7 * 8, 479, GxBoxStyle::OutlineAndFill);
    EXPECT_EQ(pc.text(), "        a key\n");
}

TEST_F(Kit, DrawingInTextModeIsHarmless) {
    gxSetMode(GxMode::Text);
    EXPECT_EQ(gxBox(0, 0, gxMaxX(), gxMaxY(), GxBoxStyle::OutlineAndFill), gxSuccess);
    EXPECT_EQ(gxText("unseen"), gxSuccess);
    EXPECT_EQ(gxLoadPalette({}), gxSuccess);
    EXPECT_EQ(pc.row(1), std::string(80, ' '));
    EXPECT_EQ(pc.screen().palette(), machine::defaultPalette());
}

TEST_F(Kit, VesaTypesNeedTheirChipsetAndSearchTheWholePalette) {
    gxSetChipset(chipNone);
    EXPECT_EQ(gxSetDisplay(gxVesa1024x768x256), gxErrorBadDisplay);
    gxSetChipset(chipVESA);
    enter(gxVesa1024x768x256);
    EXPECT_EQ(std::tuple(gxMaxX(), gxMaxY(), gxMaxColor()), std::tuple(1023, 767, 255));
    // The same pure red gives one of the first sixteen colours here, and a later entry when the
    // full palette is searched.
    EXPECT_EQ(gxNearestColor(GxPaletteType::Sixteen, {63, 0, 0}), static_cast<int>(Colour::Red));
    EXPECT_EQ(gxNearestColor(GxPaletteType::Full, {63, 0, 0}), 16 + 5);
}

TEST_F(Kit, AVirtualScreenOutlastsOtherModes) {
    gxMoveTo(639, 479);
    gxLineTo(639, 479);
    GxVirtualScreen saved;
    gxXmsOpen();
    ASSERT_EQ(gxVirtualCreate(saved, gxVga640x480x16, 640, 480), gxSuccess);
    EXPECT_EQ(gxScreenToVirtual(saved), gxSuccess);
    enter(gxVga320x200x256);
    enter(gxVga640x480x16);
    // Shows that the change of mode cleared the screen, so the 15 read below can only come from
    // the saved copy.
    EXPECT_EQ(gxGetPixel(639, 479), 0);
    EXPECT_EQ(gxVirtualToScreen(saved), gxSuccess);
    EXPECT_EQ(gxGetPixel(639, 479), 15);
    EXPECT_EQ(gxVirtualDestroy(saved), gxSuccess);

    // At a byte for each pixel, 640 x 480 take 307,200 bytes or 300 KB, one more than this allows.
    setenv("TALO_XMS_KB", "299", 1);
    EXPECT_EQ(gxVirtualCreate(saved, gxVga640x480x16, 640, 480), gxErrorNoExtendedMemory);
}

} // namespace
