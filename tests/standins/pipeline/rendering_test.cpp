/*
 * Renders a few hand-made faces and compares the pixels with values worked out by hand. render()
 * puts faces, view, size and samples per pixel into a Rendering and makes a Bitmap of it; any map
 * number gets the same map, red on the left and blue on the right. In the parallel view the
 * picture spans 4 units each way and z is depth alone, so coverage can be counted in quarters. The
 * wire frame is drawn straight into a machine::Screen and checked there.
 */
#include <gmock/gmock.h>

#include "standins/pipeline/render/rendering.h"
#include "standins/pipeline/render/wire_frame.h"
#include "tests/standins/pipeline/fixtures.h"

namespace standins {
namespace {

using namespace testing_support;
using testing::Each;
using testing::ElementsAre;

constexpr Shader paint(Pixel colour, std::uint8_t opacity = 255) {
    return {.colour = {colour.red, colour.green, colour.blue}, .opacity = opacity};
}

// From -2 to 2 each way.
constexpr View Parallel{.perspective = false, .ppSize = 4, .aspect = 1};

Bitmap render(std::vector<Face> faces, Size size, Size samples = {1, 1}, View view = Parallel) {
    const auto redAndBlue = [](int) {
        Bitmap map({2, 1}, {Red, Blue});
        return Texture(map, {});
    };
    return Bitmap(Rendering({{std::move(faces)}, view}, size, samples, redAndBlue));
}

TEST(Rendering, ShowsTheSameViewInAnySize) {
    // At z = 200 the default view is 200 high and 266.7 wide: this is its top-right quarter.
    const Face quarter = rectangle(0, 0, 400.0F / 3, 100, 200);
    for (const Size size : {Size{8, 6}, Size{8, 12}, Size{40, 2}}) {
        const Bitmap image = render({quarter}, size, {4, 4}, View{});
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                ASSERT_EQ(image.at(x, y),
                          x >= size.width / 2 && y < size.height / 2 ? White : Clear);
            }
        }
    }
}

TEST(Rendering, PutsFacesBehindEachOtherByDepthWhateverTheirOrder) {
    const Face far = rectangle(-2, -2, 2, 2, 9, paint(Blue));
    const Face middle = rectangle(-1, -2, 2, 2, 8, paint(Green, 51));
    const Face near = rectangle(0, -2, 2, 2, 7, paint(Red, 51));
    const Face cover = rectangle(1, -2, 2, 2, 6, paint(White));
    const std::array faces{far, middle, near, cover};

    // Starts in ascending order, so next_permutation goes through all 24 orders before it reports
    // that there is none left.
    std::array order{0, 1, 2, 3};
    do {
        const Bitmap image =
            render({faces[order[0]], faces[order[1]], faces[order[2]], faces[order[3]]}, {4, 1});
        // Opacity 51 is 1/5. Green over blue gives 51 green and 204 blue; red over that gives 51,
        // 40.8 and 163.2, rounded to 51, 41 and 163.
        ASSERT_THAT(image.pixels(),
                    ElementsAre(Blue, Pixel{0, 51, 204, 255}, Pixel{51, 41, 163, 255}, White));
    } while (std::ranges::next_permutation(order).found);
}

TEST(Rendering, DrawsEverySampleOfAFaceOnceAndTheEarlierOfTwoInOnePlane) {
    // The diagonal between the face's two triangles runs through samples.
    EXPECT_THAT(render({rectangle(-2, -2, 2, 2, 5, paint(Red, 100))}, {4, 4}).pixels(),
                Each(Pixel{255, 0, 0, 100}));

    const auto sloping = [](float reach, Pixel colour) {
        Face face = rectangle(-reach, -reach, reach, reach, 0, paint(colour));
        for (Corner& corner : face.corners) {
            // Both faces lie in this one plane, so their depths differ by rounding at most. At the
            // picture's farthest corner x is 2/3 z and y is 1/2 z, hence z = 1000 / 0.75 = 1333
            // and x = 889: a reach of 900 just covers it.
            corner.position.z = 1000 + 0.3F * corner.position.x + 0.1F * corner.position.y;
        }
        return face;
    };
    EXPECT_THAT(render({sloping(900, Red), sloping(1777, Blue)}, {40, 30}, {1, 1}, View{}).pixels(),
                Each(Red));
}

TEST(Rendering, TurnsCoverageIntoOpacityWhereItHasSamples) {
    const Face face = rectangle(-2, -1, 1, 2, 5, paint(Red)); // 3/4 of the pixel each way
    // The single sample in the middle is covered, so the pixel is opaque. Four across have 3
    // covered, 255 * 3/4 = 191; 4 by 4 have 9 of 16, 143. The colour is not diluted.
    EXPECT_EQ(render({face}, {1, 1}, {1, 1}).at(0, 0), Red);
    EXPECT_EQ(render({face}, {1, 1}, {4, 1}).at(0, 0), (Pixel{255, 0, 0, 191}));
    EXPECT_EQ(render({face}, {1, 1}, {4, 4}).at(0, 0), (Pixel{255, 0, 0, 143}));
}

TEST(Rendering, InterpolatesInSpaceAndSurvivesAFaceThatPassesTheEye) {
    // A wall from (-150, -100) to (250, 300) in x and z. The middle of the picture meets it at
    // z = 50, 3/8 of its way: there the light is 5/8, and the map 3/4 red.
    Face wall = rectangle(-150, -500, 250, 500, -100, {.textureMap = 1});
    for (const int farCorner : {1, 2}) {
        wall.corners[farCorner].position.z = 300;
        wall.corners[farCorner].lighting.diffuse = {};
    }
    // White at 5/8 light is 159.4. Of that 3/4 is red, 119.5, and 1/4 is blue, 39.8.
    EXPECT_EQ(render({wall}, {1, 1}, {1, 1}, View{}).at(0, 0), (Pixel{120, 0, 40, 255}));
}

TEST(WireFrame, DrawsTheEdgesThatAreOnTheScreenInLightColours) {
    const auto screen = std::make_unique<machine::Screen>();
    screen->setMode({640, 480, 16});
    const View pixelSized{.perspective = false, .ppSize = 480};
    const std::vector faces{rectangle(0.5F, 0.5F, 1e15F, 99.5F, 50, {.colour = {90, 0, 0}}),
                            rectangle(-50, -50, -9, -9, 50, {.opacity = 0}),
                            rectangle(-50, -50, -9, -9, 101)};

    drawWireFrame({{faces}, pixelSized}, {1, 100}, *screen);

    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            const bool onEdge =
                (x >= 320 && (y == 140 || y == 239)) || (x == 320 && y >= 140 && y <= 239);
            ASSERT_EQ(Colour{screen->pixels(y)[x]}, onEdge ? Colour::LightRed : Colour::Black)
                << x << ' ' << y;
        }
    }
}

} // namespace
} // namespace standins
