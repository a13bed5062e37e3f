/*
 * Steps through the named perspectives and, after the strongest of them, opens a graphics screen
 * with a slider. There the pointer's horizontal position is turned into a perspective value, the
 * value into a code and the code into a label, over and over until the button is pressed. Two
 * sample cubes show the effect of the value. The slider repaints only what changes, by drawing the
 * old picture again in black, so its state must always match what is on the screen.
 */
#include "apps/sequor/screens/perspective_picker.h"

#include <algorithm>

#include "apps/sequor/batch/options.h"
#include "apps/sequor/screens/perspective_cube.h"
#include "frontend/common/graphic_text.h"
#include "frontend/common/kit_calls.h"
#include "frontend/common/number_text.h"
#include "frontend/common/text.h"
#include "frontend/graphics/display.h"
#include "frontend/graphics/drawing.h"
#include "frontend/graphics/pointer.h"

namespace sequor {

using namespace frontend;

namespace {

constexpr base::Rgb Black{0, 0, 0};
constexpr base::Rgb Grey{128, 128, 128};
constexpr base::Rgb White{255, 255, 255};
constexpr base::Rgb Red{255, 0, 0};
constexpr base::Rgb Green{0, 255, 0};
constexpr base::Rgb Yellow{255, 255, 0};
constexpr base::Rgb Cyan{0, 255, 255};
constexpr base::Rgb Magenta{255, 0, 255};

// The smaller the value the nearer the eye, so this lower end of the range is the strongest
// perspective.
constexpr Extended StrongestValue = 0.5L;

int ScaleToWidth(Real48 share) { return Round(LogicalScreen.MaxX() * share); }
int ScaleToHeight(Real48 share) { return Round(LogicalScreen.MaxY() * share); }

void SetDrawColourRgb(base::Rgb colour) { SetDrawColour(RgbToColour(colour)); }
void SetLineWidthChecked(int width) { ReportGxError(kit::gxLineStyle(kit::gxSolidLine, width)); }

void DrawGraphicTextRgb(std::string_view text, base::Rgb colour) {
    const SavedDrawColour saved;
    SetDrawColourRgb(colour);
    DrawGraphicText(text);
}

// Falls from 7 at the left edge to 0 at the right, and is then limited to 0.5 to 6. The middle of
// the screen gives 3.5, and the leftmost seventh gives no perspective at all.
Real48 PerspectiveValueAt(int pointerX) {
    constexpr Extended Width = LogicalScreen.ScreenWidth;
    return std::clamp(7 * (Width - pointerX) / Width, StrongestValue, NoPerspectiveValue);
}

// The exact comparison works because the clamp yields the limit itself. Other values become
// twentieths: 3.5 gives code 70, which the user sees as strength 50.
int PerspectiveCodeOf(Real48 value) {
    return value == NoPerspectiveValue ? Perspective::None : Round(value * 20);
}

// The blanks cover what a longer label has left.
std::string SliderLabel(int code, int defaultCode) {
    const std::string strength = IntToText(PerspectiveStrength(code));
    // Tested before the names, so a default that is also a named perspective is labelled as the
    // default.
    if (code == defaultCode) {
        return strength + "  Default         ";
    }
    switch (code) {
    case Perspective::None: return "None           ";
    case Perspective::Normal: return strength + "  Normal      ";
    case Perspective::Maximum: return strength + "  Maximum        ";
    default: return strength + "           ";
    }
}

// Draw comes once, before the first MoveTo. After that value_ and markerX_ describe the cubes and
// the marker now on the screen, which is what allows them to be erased.
class Slider {
public:
    explicit Slider(Workstation& station) : station_(station) {}

    void Draw() {
        MoveToFlipped(station_, {left_, label_.Y + 4});
        DrawGraphicTextRgb("Perspective:", Magenta);
        DrawTick(ScaleToWidth(0.71L), Green);
        DrawTick(ScaleToWidth(0.747L), Yellow);
        SetDrawColourRgb(White);
        DrawRectangleFlipped(station_, {left_ - 2, bottom_}, {right_ + 2, top_});
        DrawCubes(White);
        DrawMarker(Red);
    }

    void MoveTo(Real48 value, const std::string& label) {
        // An unmoved pointer causes no repainting, which would flicker in the polling loop.
        if (value == value_) {
            return;
        }
        // Both must be erased before value_ and markerX_ change, since they are redrawn in black
        // from the old values.
        DrawMarker(Black);
        DrawCubes(Black);
        value_ = value;
        // Runs from 0 at value 6 to 1 at value 0.5; 3.25 gives one half. The marker thus goes from
        // left_ - 1 to right_ - 2, inside the frame.
        const Extended share = (NoPerspectiveValue - value) / (NoPerspectiveValue - StrongestValue);
        markerX_ = Round((left_ - 1) + share * (right_ - left_ - 1));
        DrawMarker(Red);
        DrawLabel(label);
        // Drawn last, so that neither the label's black background nor the marker can cover the
        // cubes.
        DrawCubes(Grey);
    }

private:
    void DrawTick(int x, base::Rgb colour) {
        SetDrawColourRgb(colour);
        MoveToFlipped(station_, {x, ScaleToHeight(0.13L)});
        LineToFlipped(station_, {x, bottom_});
    }

    void DrawMarker(base::Rgb colour) {
        // Kept two units away from the frame's lower and upper lines, so that erasing the marker
        // leaves them whole.
        FillRectRgb(station_, {markerX_, bottom_ + 2}, 3, top_ - bottom_ - 4, colour);
    }

    void DrawLabel(const std::string& label) {
        FillRectRgb(station_, label_, ScaleToWidth(0.4L), label_.Y - bottom_, Black);
        MoveToFlipped(station_, {label_.X, label_.Y + 4});
        DrawGraphicTextRgb(label, Cyan);
    }

    void DrawCubes(base::Rgb colour) {
        SetDrawColourRgb(colour);
        for (const Point centre : {Point{0, 0}, Point{-5500, 4500}}) {
            DrawPerspectiveCube(station_, BuildPerspectiveCube(value_, centre));
        }
    }

    Workstation& station_;
    int left_ = ScaleToWidth(0.2L);
    int right_ = ScaleToWidth(0.8L);
    int bottom_ = ScaleToHeight(0.15L);
    int top_ = ScaleToHeight(0.2L);
    Point label_{ScaleToWidth(0.42L), ScaleToHeight(0.21L)};
    // Lies outside the range of 0.5 to 6, so the first MoveTo always paints. Until then the eye
    // distance is zero, and both cubes shrink to a point at the centre of the screen.
    Real48 value_ = 0;
    int markerX_ = 0;
};

void WipeScreen(const Workstation& station) {
    SetLineWidthChecked(1);
    FillScreenRgb(station, Black);
}

int PickWithSlider(Workstation& station, int defaultCode, int code) {
    SetDisplayMode(ScreenMode::Vga640x480x16);
    WipeScreen(station);
    constexpr std::string_view Instruction =
        " Move the mouse to select the perspective, then press Button #1.";
    DrawHighlightedText(1, 43, Instruction, 1, Length(Instruction)); // below the slider
    Slider slider(station);
    slider.Draw();

    PointerState pointer = ReadPointer(station, Wait::No);
    // A button that is already down at the first reading ends the choice at once, with the code
    // passed in. Otherwise the reading that brings the press is still evaluated, so the position
    // at the press counts.
    while (pointer.Buttons != Button::First) {
        pointer = ReadPointer(station, Wait::No);
        const Real48 value = PerspectiveValueAt(pointer.Position.X);
        code = PerspectiveCodeOf(value);
        slider.MoveTo(value, SliderLabel(code, defaultCode));
    }
    WipeScreen(station);
    LeaveGraphicsMode();
    return code;
}

} // namespace

// The round goes from the default to normal, none, maximum and the slider. A code chosen there has
// no name in the switch as a rule, and leads back to the default.
int PickPerspective(Workstation& station, int defaultCode, int code) {
    if (code == defaultCode) {
        return Perspective::Normal;
    }
    switch (code) {
    case Perspective::Normal: return Perspective::None;
    case Perspective::None: return Perspective::Maximum;
    case Perspective::Maximum: return PickWithSlider(station, defaultCode, code);
    default: return defaultCode;
    }
}

} // namespace sequor
