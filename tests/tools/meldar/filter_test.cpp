// The pixels that meldar makes.
#include <random>

#include "tests/tools/image/image_test.h"
#include "tools/lib/image/image_io.h"
#include "tools/meldar/merge.h"
#include "tools/meldar/passes.h"

namespace meldar {
namespace {

using namespace image_fixtures;
using namespace testing_support;
using Picture = std::vector<Pixels>;

class Filter : public ImageTest {
protected:
    // One pass: the horizontal one if the options have such halvings.
    static Picture filtered(const Picture& picture, const Options& options) {
        const auto width = static_cast<int>(picture.front().size());
        const auto height = static_cast<int>(picture.size());
        ImageFile file(2, width, height);
        for (const Pixels& line : picture) {
            file.pixels(line);
        }
        const bool vertical = options.horizontal == 0;
        const tools::NewImage size{.width = halvedWidth(width, options),
                                   .height = vertical ? halvedHeight(height, options) : height};
        (vertical ? verticalPass : horizontalPass)(
            *tools::openImageFile(put(file)),
            *tools::creatImageFile(Output, tools::Creation::InPlace, size), options);

        tools::ImageReader reader(Output);
        Picture result(reader.height(), Pixels(reader.width()));
        for (Pixels& line : result) {
            reader.readPixels(line);
        }
        return result;
    }
};

// The filter in the plainest terms, for a row or a column alike. With `extend` it starts one
// pixel before the line.
Pixels plainlyHalved(const Pixels& line, bool extend, Edges edges) {
    const auto size = static_cast<int>(line.size());
    const int count = (size + (extend ? 1 : 0)) / 2;
    const auto at = [&](int index) { return line[std::clamp(index, 0, size - 1)]; };
    Pixels result;
    for (int i = 0; i < count; ++i) {
        const int centre = extend ? 2 * i : 2 * i + 1;
        rgba8 before = at(centre - 1);
        rgba8 after = at(centre + 1);
        if (edges == Edges::Transparent) {
            before.opacity = i == 0 ? 0 : before.opacity;
            after.opacity = i == count - 1 ? 0 : after.opacity;
        }
        rgba8& pixel = result.emplace_back();
        for (const auto channel : {&rgba8::red, &rgba8::green, &rgba8::blue, &rgba8::opacity}) {
            pixel.*channel = (before.*channel + 2 * at(centre).*channel + after.*channel) / 4;
        }
    }
    return result;
}

Picture transposed(const Picture& picture) {
    Picture result(picture.front().size());
    for (const Pixels& line : picture) {
        for (std::size_t x = 0; x < line.size(); ++x) {
            result[x].push_back(line[x]);
        }
    }
    return result;
}

// Runs of every short length, in colours that differ in all channels. A new colour comes once in
// `oneIn` pixels on average: with 1 every run is a single pixel, as on a busy line.
Picture randomPicture(int width, int height, unsigned oneIn = 3) {
    std::mt19937 random(width);
    Picture picture(height, Pixels(width));
    rgba8 colour;
    for (Pixels& line : picture) {
        for (rgba8& pixel : line) {
            pixel = colour = random() % oneIn == 0 ? rgba8::fromWord(random()) : colour;
        }
    }
    return picture;
}

// Lines of single pixels take other paths through both passes than lines of longer runs, and a
// picture may change from one kind to the other between lines.
Picture busyAndCalm(int width, int height) {
    Picture picture = randomPicture(width, height);
    const Picture busy = randomPicture(width, height, 1);
    for (int y = 0; y < height; ++y) {
        if (y % 4 != 3) { // so that both passes see three busy lines together, with -e or without
            picture[y] = busy[y];
        }
    }
    return picture;
}

Pixels withOpacities(std::initializer_list<std::uint8_t> opacities) {
    Pixels line;
    for (const std::uint8_t opacity : opacities) {
        line.push_back({.opacity = opacity});
    }
    return line;
}

TEST_F(Filter, LinesAreWeightedOneTwoOne) {
    const auto column = [](std::initializer_list<std::uint8_t> opacities) {
        return transposed({withOpacities(opacities)});
    };
    const Picture ramp = column({4, 40, 80, 120});
    EXPECT_EQ(filtered(ramp, {}), column({41, 110}));
    EXPECT_EQ(filtered(ramp, {.extend = true}), column({13, 80}));
    EXPECT_EQ(filtered(ramp, {.edges = Edges::Transparent}), column({40, 80}));
    EXPECT_EQ(filtered(ramp, {.extend = true, .edges = Edges::Transparent}), column({12, 50}));
}

TEST_F(Filter, VerticalPassEqualsThePlainFilterOnEveryColumn) {
    for (const bool extend : {false, true}) {
        for (const Edges edges : {Edges::AsTheyAre, Edges::Transparent}) {
            for (int height = extend ? 2 : 3; height <= 8; ++height) {
                const Picture picture = busyAndCalm(40, height);
                Picture columns = transposed(picture);
                for (Pixels& column : columns) {
                    column = plainlyHalved(column, extend, edges);
                }
                EXPECT_EQ(filtered(picture, {.extend = extend, .edges = edges}),
                          transposed(columns))
                    << height << " lines";
            }
        }
    }
}

TEST_F(Filter, HorizontalPassEqualsThePlainFilterInBothForms) {
    constexpr std::int16_t AlwaysRuns = 0;
    constexpr std::int16_t AlwaysPixels = 1000;
    const auto check = [&](int width, const Options& options) {
        const Picture picture = busyAndCalm(width, 30);
        Picture expected = picture;
        for (Pixels& line : expected) {
            for (int i = 0; i < options.horizontal; ++i) {
                line = plainlyHalved(line, false, options.edges);
            }
        }
        EXPECT_EQ(filtered(picture, options), expected) << width << " pixels";
    };
    for (std::int16_t times = 1; times <= 3; ++times) {
        for (int width = 1 << times; width <= 24; ++width) {
            check(width, {.horizontal = times, .threshold = AlwaysRuns, .extend = true});
            check(width, {.horizontal = times, .threshold = AlwaysPixels});
            check(width,
                  {.horizontal = times, .threshold = AlwaysPixels, .edges = Edges::Transparent});
            check(width << times,
                  {.horizontal = times, .threshold = AlwaysRuns, .edges = Edges::Transparent});
        }
    }
}

// The one place where the two forms differ shows which of them the threshold has chosen.
TEST_F(Filter, TransparentEdgeOfAnOddLineIsRoundedTwiceInRunForm) {
    const auto halved = [&](const Pixels& line, std::int16_t threshold, std::int16_t times = 1) {
        return filtered({line},
                        {.horizontal = times, .threshold = threshold, .edges = Edges::Transparent})
            .front();
    };
    const Pixels line = withOpacities({8, 8, 8, 8, 8, 8, 3}); // 7 pixels / 2 runs = 3
    EXPECT_EQ(halved(line, 3), withOpacities({6, 8, 6}));
    EXPECT_EQ(halved(line, 2), withOpacities({6, 8, 5}));
    // The form is chosen once for the line, and the next halving carries the difference on:
    // (0 + 16 + 0) / 4 on pixels; on runs (0 + 16 + 5) / 4 = 5, less the edge's share again,
    // (4 x 5 - 5) / 4 = 3.
    EXPECT_EQ(halved(line, 3, 2), withOpacities({4}));
    EXPECT_EQ(halved(line, 2, 2), withOpacities({3}));
    EXPECT_EQ(halved(withOpacities({8, 8, 8, 8, 8, 8, 8}), 0), withOpacities({6, 8, 6}));
    EXPECT_EQ(halved(withOpacities({0, 0, 3}), 0), withOpacities({0}));
}

TEST(MergeV, SkipsEmptyRunsAndFailsOnALineThatEndsEarly) {
    const Runs whole = {{Blue, 0}, {Red, 4}};
    Runs output(4);
    EXPECT_THAT(mergeV(4, whole, whole, whole, output),
                ::testing::Optional(::testing::ElementsAre(sbrun{Red, 4})));
    EXPECT_FALSE(mergeV(4, whole, Runs{{Red, 3}, {Red, 0}}, whole, output));
}

} // namespace
} // namespace meldar
