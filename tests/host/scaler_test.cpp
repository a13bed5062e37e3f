/*
 * Checks how a picture is stretched to a window: which colours the lines get, which lines a new
 * picture makes the scaler redo, and where the frame lies for a given mode and window size.
 */
#include <gmock/gmock.h>

#include "host/window/scaler.h"

namespace host {
namespace {

using base::Rgb;
using testing::ElementsAre;

constexpr Rgb A{200, 0, 0};
constexpr Rgb B{0, 0, 100};

TEST(Scaler, MixesOnlyThePixelsThatABorderRunsThrough) {
    constexpr Rgb Half{100, 0, 50};
    const machine::Picture chequer{2, 2, {A, B, B, A}};
    Scaler scaler;
    scaler.update(chequer, {4, 6});
    EXPECT_THAT(scaler.line(2), ElementsAre(A, A, B, B));
    EXPECT_THAT(scaler.line(3), ElementsAre(B, B, A, A));

    scaler.update(chequer, {5, 3});
    EXPECT_THAT(scaler.line(0), ElementsAre(A, A, Half, B, B));
    EXPECT_THAT(scaler.line(1), testing::Each(Half));
}

TEST(Scaler, RedoesOnlyTheLinesThatAChangeTouches) {
    Scaler scaler;
    scaler.update({1, 4, {A, A, A, A}}, {1, 10});
    EXPECT_TRUE(scaler.update({1, 4, {A, A, A, A}}, {1, 10}).empty());

    const Band band = scaler.update({1, 4, {A, B, A, A}}, {1, 10}); // from 2.5 to 5
    EXPECT_EQ(std::pair(band.first, band.end), std::pair(2, 5));
    EXPECT_THAT(scaler.line(4), ElementsAre(B));
}

TEST(Frame, KeepsTheShapeOfTheModeAndMapsItsBordersOntoTheEdges) {
    EXPECT_EQ(frameFor(machine::TextMode, {1280, 960}), (Frame{0, 80, {1280, 800}}));
    // The mode is shown at 4 to 3, so 1080 lines need 1440 columns and leave (1920 - 1440) / 2 =
    // 240 on either side. Points in those margins count as the nearest edge.
    const Frame frame = frameFor({320, 200, 256}, {1920, 1080});
    EXPECT_EQ(frame, (Frame{240, 0, {1440, 1080}}));
    EXPECT_EQ(frame.placeOf(10, 1079), (machine::Place{0, 1}));
    EXPECT_EQ(frame.placeOf(1679, 0), (machine::Place{1, 0}));
}

} // namespace
} // namespace host
