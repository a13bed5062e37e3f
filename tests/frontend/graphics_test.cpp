/*
 * Runs the drawing helpers, message boxes and crosshair tracking in graphics modes and inspects
 * the pixels and captions they leave. Start sets the 16-colour mode before the code under test;
 * Track uses it to run the crosshair, whose result can be read only after the PC has finished.
 * Helpers taking a station count y upward from the bottom, while the screen's pixels are read from
 * the top, so a row is 479 less y.
 */
#include <gmock/gmock.h>

#include "frontend/common/graphic_text.h"
#include "frontend/common/kit_calls.h"
#include "frontend/common/notices.h"
#include "frontend/graphics/crosshair.h"
#include "frontend/graphics/display.h"
#include "frontend/graphics/drawing.h"
#include "frontend/graphics/prompts.h"
#include "platform/base/text.h"
#include "tests/frontend/fixture.h"

namespace frontend {
namespace {

using testing::ElementsAre;
using testing_support::Buttons;

class Graphics : public testing_support::FrontEndTest {
protected:
    // The function object is copied, but what it captures by reference is not: such variables must
    // live until the program ends.
    void Start(const std::function<void()>& code) {
        pc.start([code] {
            SetDisplayMode(ScreenMode::Vga640x480x16);
            code();
        });
    }

    void Track(Tracking tracking) {
        Start([=, this] { tracked = TrackCrosshair(station, tracking); });
    }

    // "column,row colour text"
    std::vector<std::string> Captions() {
        std::vector<std::string> captions;
        for (const machine::Caption& caption : pc.screen().captions()) {
            // Cells are 8 by 10 pixels and counted from 1, so a caption at 80,20 is in column 11,
            // row 3.
            captions.push_back(
                std::to_string(caption.x / 8 + 1) + ',' + std::to_string(caption.y / 10 + 1) + ' ' +
                std::to_string(caption.colour) + ' ' + std::string(base::trim(caption.text)));
        }
        return captions;
    }

    // Above the dialog area.
    int LitPixels() {
        int count = 0;
        // The dialog area is the bottom nine rows of 10 pixels, so it starts at 480 - 90 = 390.
        for (int y = 0; y < 390; ++y) {
            count += 640 - std::ranges::count(pc.screen().pixels(y).first(640), 0);
        }
        return count;
    }

    TrackedPoint tracked;
};

TEST_F(Graphics, EachModeHasItsDisplay) {
    const std::vector<machine::VideoMode> modes{machine::TextMode, {640, 480, 16},
                                                {320, 200, 256},   {640, 480, 256},
                                                {640, 350, 16},    {1024, 768, 256}};
    // The mode's number is its index in the table. Text mode comes last so that the PC is left in
    // it.
    for (const int number : {1, 2, 3, 4, 5, 0}) {
        SetDisplayMode(static_cast<ScreenMode>(number));
        EXPECT_EQ(pc.screen().mode(), modes[number]) << number;
    }
}

TEST_F(Graphics, DrawTextAtLeavesTheDrawingStateAlone) {
    Start([] {
        SetDrawColour(Colour::Red);
        // With replacing off, drawing is by exclusive or, and a text drawn twice would erase
        // itself. The second copy has to replace the first, after which red, the point 80,20 and
        // the exclusive or must all be in force again.
        SetReplaceMode(false);
        GraphicMoveTo(80, 20);
        DrawTextAt(1, 48, "twice");
        DrawTextAt(1, 48, "twice");
        DrawGraphicText("red");
    });
    EXPECT_THAT(Captions(), ElementsAre("11,3 4 red", "1,48 15 twice"));
    EXPECT_EQ(kit::gxGetRasterOp(), kit::GxRasterOp::ExclusiveOr);
}

TEST_F(Graphics, AMessageBoxTakesTheBottomNineRows) {
    Start([&] {
        FillScreenRgb(station, {0, 0, 170});
        FileExistsOrNotifyBox(station, "a.pl");
    });
    // The codes 11, C4 and D9 are the bent arrow of the Enter key in code page 437.
    EXPECT_THAT(Captions(), ElementsAre("36,40 15 " + Repeat('\xC4', 8), "1,43 14 a.pl",
                                        testing::EndsWith(",43 15 not found"),
                                        "33,48 14 \x11\xC4\xD9", "37,48 12 To continue"));
    EXPECT_EQ(pc.pixel(639, 389), 1);
    EXPECT_EQ(pc.pixel(639, 390), 0);
    EXPECT_FALSE(pc.ended());
}

TEST_F(Graphics, TitlesAreCentredAndEscTextEndsTheRow) {
    Start([] {
        DrawGraphicWindow("0123456789");
        ShowPromptLine("Left", "", "Exit");
    });
    // The title has four line characters on each side, 18 in all, and starts in column (80 - 18) /
    // 2 = 31. Exit ends in column 80, and the empty middle prompt leaves no caption.
    EXPECT_THAT(Captions(), ElementsAre(testing::StartsWith("31,40 15 \xC4\xC4\xC4\xC4"
                                                            "012"),
                                        "1,48 14 Left", "73,48 14 Esc", "77,48 12 Exit"));
}

TEST_F(Graphics, AKitFailureIsShownAndSurvived) {
    Start([] { SetDrawColour(-1); });
    EXPECT_TRUE(pc.shows("Error -7 has occurred in a gx procedure"));
    EXPECT_FALSE(pc.ended());
    pc.press(' ');
    pc.finish();
}

TEST_F(Graphics, HelpersDrawWithYUpward) {
    Start([&] {
        FillRectRgb(station, {0, 0}, 10, 10, {255, 255, 85});
        MoveToFlipped(station, {100, 400});
        // This moves the kit's own point away; the flipped line must still start at 100,400.
        GraphicMoveTo(0, 0);
        LineToFlipped(station, {104, 400});
    });
    // A size of 10 includes both edges, so pixel 10 is filled and 11 is not. The five lit pixels
    // counted afterwards are the line from 100 to 104, since the rectangle lies in the dialog
    // area.
    EXPECT_THAT((std::vector{pc.pixel(0, 479), pc.pixel(10, 469), pc.pixel(11, 469),
                             pc.pixel(10, 468), pc.pixel(100, 79), pc.pixel(104, 79)}),
                ElementsAre(14, 14, 0, 0, 15, 15));
    EXPECT_EQ(LitPixels(), 5);
}

TEST_F(Graphics, ColoursComeFromTheWholePalette) {
    SetDisplayMode(ScreenMode::Vesa640x480x256);
    FillScreenRgb(station, {51, 102, 204});
    const base::Rgb shown = pc.colourAt(639, 0);
    // The palette keeps 6 bits a channel, so the colours are compared in that range: 51 * 63 / 255
    // = 12.6 becomes 13.
    EXPECT_EQ(base::toPaletteRange(shown), (base::Rgb{13, 25, 50}));
}

TEST_F(Graphics, ASavedScreenSurvivesAnotherMode) {
    Start([&] {
        FillRectRgb(station, {630, 0}, 9, 9, {170, 0, 0});
        const kit::GxVirtualScreen saved = SaveScreenToXms();
        // Changing modes loses the picture, so the red corner can come back only from the saved
        // copy.
        SetDisplayMode(ScreenMode::Vga320x200x256);
        SetDisplayMode(ScreenMode::Vga640x480x16);
        RestoreScreenFromXms(saved);
    });
    pc.finish();
    EXPECT_EQ(pc.pixel(639, 479), 4);
}

TEST_F(Graphics, TheCrosshairFollowsAndLeavesNoTrace) {
    Track({});
    pointTo(100, 379);
    // Both arms reach 10 pixels from the centre in colour 15, hence the sum of 30. Each has 21
    // pixels, but exclusive or cancels the centre where they cross, which leaves 40.
    EXPECT_EQ(pc.pixel(90, 100) + pc.pixel(100, 110), 30);
    EXPECT_EQ(LitPixels(), 40);
    pc.click(Buttons::Right);
    pc.finish();
    EXPECT_EQ(tracked.Position, (Point{100, 379}));
    EXPECT_EQ(tracked.Buttons, Button::Second);
    EXPECT_EQ(LitPixels(), 0);
    EXPECT_EQ(kit::gxGetRasterOp(), kit::GxRasterOp::Replace);
}

TEST_F(Graphics, AKeyOrTheTopEdgeMayEndTheTracking) {
    Track({.TopEdge = TopEdgeMode::Beep, .KeyExits = true});
    pointTo(5, 479);
    EXPECT_EQ(pc.tonesPlayed(), 1);
    pc.press('q');
    pc.finish();
    EXPECT_EQ(tracked.TypedKey, 'Q');
    EXPECT_EQ(LitPixels(), 0);

    Track({.TopEdge = TopEdgeMode::BeepAndChoose});
    // The pointer is still on the top edge from the first half, so it steps off before reaching it
    // again.
    pointTo(5, 478);
    pointTo(5, 479);
    pc.finish();
    EXPECT_EQ(tracked.Buttons, Button::First);
}

TEST_F(Graphics, BothButtonsSwitchTheReadoutToFine) {
    Track({.ShowValues = true});
    pointTo(329, 229);
    // The readout counts 34 a pixel from the point 319,239: 329 is 10 to the right and 229 is 10
    // below, which gives 340 and -340. In fine mode 331,228 gives 12 * 34 = 408 and -11 * 34 =
    // -374. The position returned is in ordinary pixels, not the pointer's own 576,144.
    EXPECT_EQ(base::split(pc.text()), (std::vector<std::string>{"340", "-340"}));
    pc.click(Buttons::Both);
    pointTo(576, 144); // 2 pixels to the right of where it was, and 1 below
    EXPECT_EQ(base::split(pc.text()), (std::vector<std::string>{"408", "-374"}));
    pc.click();
    pc.finish();
    EXPECT_EQ(tracked.Position, (Point{331, 228}));
}

TEST_F(Graphics, ADraggedRectangleHasTheScreensShape) {
    PixelRect rectangle;
    Start([&] { rectangle = DragRectangle(station, "REGION"); });
    EXPECT_TRUE(pc.shows("Use the mouse to make a rectangle"));
    pointTo(200, 300);
    pc.click();
    pointTo(260, 380);
    // The width is the straight distance to the pointer and the height three quarters of it. 60
    // across and 80 up make 100 by 75, so the top edge lies at 300 + 75 = 375.
    EXPECT_EQ(pc.pixel(250, 479 - 375), 15);
    pointTo(170, 260); // 50 away, and 37.5 goes to even
    pc.click();
    pc.finish();
    // Dragging down and to the left still gives the lower corner first: 200 - 50 and 300 - 38.
    EXPECT_EQ(rectangle, (PixelRect{150, 262, 200, 300}));
    EXPECT_EQ(LitPixels(), 0);
}

TEST_F(Graphics, APictureStaysUntilTheUserHasSeenIt) {
    // The old mode has to stay until a key or the second button answers, or the picture would
    // vanish unseen.
    Start([&] { WaitThenSetDisplayMode(station, ScreenMode::Text); });
    EXPECT_THAT(Captions(), ElementsAre("1,1 15 Press \x11\xC4\xD9 or Button #2 to continue"));
    pc.click(Buttons::Right);
    EXPECT_TRUE(pc.screen().mode().isText());
}

} // namespace
} // namespace frontend
