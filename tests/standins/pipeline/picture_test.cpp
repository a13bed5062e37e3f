/*
 * Compares merged, scaled and displayed pictures with pixels worked out by hand. MergedPicture and
 * ScaledPicture are sources that are read line by line; wrapping them in a Bitmap pulls every line
 * through and leaves pixels to compare. The display tests go on to the screen: show writes to a
 * machine::Screen, and the fixture turns its pixels back into colours through the palette.
 */
#include <gmock/gmock.h>

#include "standins/pipeline/picture/display.h"
#include "standins/pipeline/picture/merged.h"
#include "standins/pipeline/picture/scaled.h"
#include "tests/standins/pipeline/fixtures.h"

namespace standins {
namespace {

using namespace testing_support;
using testing::ElementsAre;

constexpr Pixel grey(std::uint8_t level) { return {level, level, level, 255}; }

TEST(Merging, PlacesTheUpperPictureFromTheBottomLeftCorner) {
    constexpr Pixel K = Black;
    // The offset counts to the right and upwards. {1, 1} lifts the bottom row of the upper picture
    // into the middle one, and {2, 2} leaves just its bottom left pixel, Blue, in the top right
    // corner. A picture that lies wholly outside changes nothing.
    const std::vector<std::pair<Offset, std::vector<Pixel>>> cases{
        {{0, 0}, {K, K, K, Red, Green, K, Blue, White, K}},
        {{1, 1}, {K, Red, Green, K, Blue, White, K, K, K}},
        {{-1, -1}, {K, K, K, K, K, K, Green, K, K}},
        {{2, 2}, {K, K, Blue, K, K, K, K, K, K}},
        {{-9, 0}, {K, K, K, K, K, K, K, K, K}},
        {{0, 9}, {K, K, K, K, K, K, K, K, K}},
    };
    for (const auto& [offset, expected] : cases) {
        // Made anew for each offset, because reading uses the pictures up.
        PlainPicture lower({3, 3}, K);
        Bitmap upper({2, 2}, {Red, Green, Blue, White});
        EXPECT_EQ(Bitmap(MergedPicture(lower, upper, offset)).pixels(), expected)
            << offset.x << ' ' << offset.y;
    }
}

TEST(Merging, WeighsColoursByOpacity) {
    constexpr Pixel FaintRed{255, 0, 0, 51};
    // 51 is a fifth of 255, so over opaque blue the result is 51 red and 204 blue. Over nothing
    // the colour keeps its full strength. In the third, red is 255 * 51 / 119 = 109 and blue 255 *
    // 68 / 119 = 146. Where both are clear, the lower pixel stays and nothing is divided by zero.
    Bitmap lower({4, 1}, {Blue, Clear, {0, 0, 255, 85}, {1, 2, 3, 0}});
    Bitmap upper({4, 1}, {FaintRed, FaintRed, FaintRed, {9, 9, 9, 0}});

    // The third: 51 of red and 85 * 4/5 = 68 of blue make 119.
    EXPECT_THAT(
        Bitmap(MergedPicture(lower, upper, {})).pixels(),
        ElementsAre(Pixel{51, 0, 204, 255}, FaintRed, Pixel{109, 0, 146, 119}, Pixel{1, 2, 3, 0}));
}

TEST(Scaling, AveragesAreasAndInterpolatesInBothDirections) {
    // From three to two, each new pixel covers one and a half old ones: (0 + 90 / 2) / 1.5 = 30.
    // From two to four, the new centres lie a quarter and three quarters of the way between the
    // old, giving 50 and 150, and the ends are held. Colours count by their opacity: red beside
    // two clear pixels stays pure red at 255 / 3 = 85.
    const std::vector<std::pair<std::vector<Pixel>, std::vector<Pixel>>> cases{
        {{Red, Green, Blue}, {Red, Green, Blue}},
        {{grey(0), grey(100), grey(200), grey(220)}, {grey(50), grey(210)}},
        {{grey(0), grey(90), grey(240)}, {grey(30), grey(190)}},
        {{grey(0), grey(200)}, {grey(0), grey(50), grey(150), grey(200)}},
        {{Red, {0, 255, 0, 0}, {0, 0, 255, 0}}, {{255, 0, 0, 85}}},
    };
    for (const auto& [from, to] : cases) {
        Bitmap line({static_cast<int>(from.size()), 1}, from);
        EXPECT_EQ(Bitmap(ScaledPicture(line, {static_cast<int>(to.size()), 1})).pixels(), to);
        // The same values as a column, so that the vertical direction must agree with the
        // horizontal one.
        Bitmap column({1, static_cast<int>(from.size())}, from);
        EXPECT_EQ(Bitmap(ScaledPicture(column, {1, static_cast<int>(to.size())})).pixels(), to);
    }
}

class Display : public testing::Test {
protected:
    // A pixel on the screen is an index into the palette, whose entries have a range of their own
    // and are converted back first.
    Tint at(int x, int y) const {
        return Tint::of(fromPaletteRange(screen_->palette()[screen_->pixels(y)[x]]));
    }

    // With 256 entries a single pixel may be well off its colour; the mean over 8 by 8 pixels
    // shows whether neighbours make up for it.
    Tint meanOfBlock(int left, int top) const {
        Tint sum;
        for (int i = 0; i < 64; ++i) {
            sum = sum + at(left + i % 8, top + i / 8);
        }
        return sum * (1 / 64.0F);
    }

    std::unique_ptr<machine::Screen> screen_ = std::make_unique<machine::Screen>();
};

TEST_F(Display, KeepsGradientsAndThePromptsColoursIn256Entries) {
    std::vector<Pixel> pixels(320 * 200, Pixel{0, 0, 77, 255});
    for (int i = 0; i < 320 * 200; ++i) {
        // Red rises from 0 to 254 across the picture and green by one a row, over a constant blue.
        // That makes far more colours than the palette has entries.
        pixels[i].red = i % 320 * 255 / 320;
        pixels[i].green = i / 320;
    }
    Bitmap gradient({320, 200}, pixels);
    screen_->setMode({320, 200, 256});

    show(gradient, *screen_);

    for (int y = 8; y < 192; y += 8) {
        for (int x = 8; x < 312; x += 8) {
            // The centre of a block lies 3.5 pixels beyond its first one, so the block at x = 8
            // should have a red of 11.5 * 255 / 320, about 9.2.
            ASSERT_NEAR(meanOfBlock(x, y).red * 255, (x + 3.5) * 255 / 320, 3.5) << x << ' ' << y;
            ASSERT_NEAR(meanOfBlock(x, y).green * 255, y + 3.5, 3.5) << x << ' ' << y;
        }
    }
    // These entries must keep their default colours, so that text written over the picture stays
    // readable.
    for (const int entry : {0, 1, 7, 14, 15, 255}) {
        EXPECT_EQ(screen_->palette()[entry], machine::defaultPalette()[entry]);
    }
}

TEST_F(Display, FitsAPictureWithoutDistortingIt) {
    struct Case {
        machine::VideoMode mode;
        Size picture;
        int left;
        int top;
    };
    // left and top are the widths of the black borders. At 640 by 480 a square picture becomes 480
    // wide and leaves 80 on each side. A screen of 320 by 200 has the same 4:3 shape with taller
    // pixels: there 640 by 480 fills it, and a square takes 240 columns, which leaves 40.
    for (const auto& [mode, size, left, top] :
         std::vector<Case>{{{640, 480, 256}, {10, 10}, 80, 0},
                           {{640, 480, 16}, {1280, 480}, 0, 120},
                           {{320, 200, 256}, {640, 480}, 0, 0},
                           {{320, 200, 256}, {50, 50}, 40, 0}}) {
        screen_->setMode(mode);
        // A leftover from an earlier picture; where this corner belongs to the border, show has to
        // blacken it.
        screen_->pixels(0)[0] = 4;
        PlainPicture white(size, White);

        show(white, *screen_);

        for (int y = 0; y < mode.height; ++y) {
            for (int x = 0; x < mode.width; ++x) {
                const bool inside =
                    x >= left && x < mode.width - left && y >= top && y < mode.height - top;
                ASSERT_EQ(at(x, y), Tint::grey(inside ? 1 : 0))
                    << size.width << ": " << x << ' ' << y;
            }
        }
    }
}

} // namespace
} // namespace standins
