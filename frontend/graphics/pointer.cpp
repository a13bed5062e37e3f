/*
 * Reads the mouse or the tablet as one pointer, giving pixels with y upward and a button state.
 * ReadPointer gets the position from the configured device, scaled to the workstation's geometry,
 * and if asked polls on until the buttons are up. The tablet is opened on first use and kept in
 * the workstation. InitPointer prepares the chosen device, and for a mouse also sets the ranges on
 * which the scaling rests.
 */
#include "frontend/graphics/pointer.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "frontend/common/real48.h"
#include "frontend/common/runtime_error.h"
#include "platform/console/console.h"
#include "platform/devices/mouse.h"

namespace frontend {
namespace {

constexpr int MouseRange = 2504;
constexpr int TabletRange = 2548;
constexpr int TabletMargin = 50; // pixels around the screen in which the puck stays at its edge

constexpr std::array<std::uint8_t, 6> T510CSetUp{0x72, 0x00, 0x0A, 0x3C, 0x0C, 0x62};
constexpr std::array<std::uint8_t, 5> SecondTabletSetUp{0x72, 0x00, 0x0A, 0x00, 0x0A};

// From 0..2504 to 0..639, a value of 626 gives 159.75 and so 160.
int Rescale(int value, int from, int to) {
    return Round(static_cast<long double>(value * to) / from);
}

// Both devices have a bit for each of the two buttons.
Button ButtonOf(int bits) { return bits == 3 ? Button::Both : static_cast<Button>(bits); }

Tablet& TabletOf(Workstation& station) {
    if (!station.OpenTablet) {
        station.OpenTablet = std::make_unique<Tablet>(station.Input.ComPort);
    }
    return *station.OpenTablet;
}

// The mouse counts y downward, so its 0 becomes MaxY, the top row.
PointerState ReadMouse(ScreenGeometry geometry) {
    const mouse::State state = mouse::read();
    return {{Rescale(state.x, MouseRange, geometry.MaxX()),
             geometry.MaxY() - Rescale(state.y, MouseRange, geometry.MaxY())},
            ButtonOf(state.buttons)};
}

PointerState ReadPuck(Tablet& tablet, ScreenGeometry geometry) {
    // The tablet's range covers the span and a margin on both sides: for 640 pixels, raw 1274 is
    // 370 - 50 = 320, while raw 100 is 29 - 50 = -21 and is held at 0.
    const auto toPixel = [](int raw, int span) {
        return std::clamp(Rescale(raw, TabletRange, span + 2 * TabletMargin) - TabletMargin, 0,
                          span - 1);
    };
    const TabletPacket packet = tablet.ReadPacket();
    return {{toPixel(packet.X, geometry.ScreenWidth), toPixel(packet.Y, geometry.ScreenHeight)},
            ButtonOf(packet.Buttons)};
}

bool UsesMouse(const Workstation& station) {
    return station.Input.InputDevice == PointerDevice::Mouse;
}

PointerState ReadDevice(Workstation& station) {
    return UsesMouse(station) ? ReadMouse(station.Geometry)
                              : ReadPuck(TabletOf(station), station.Geometry);
}

// Nobody presses two buttons in the same instant: a click is of both if they ever meet in it.
Button AwaitRelease(Workstation& station, Button click) {
    // Starts with the click itself and keeps its first button unless both are seen down: First,
    // Both, Second, None gives Both.
    for (Button held = click; held != Button::None; held = ReadDevice(station).Buttons) {
        if (held == Button::Both) {
            click = Button::Both;
        }
    }
    if (!UsesMouse(station)) {
        console::delay(std::chrono::milliseconds(100)); // the puck's buttons bounce
    }
    return click;
}

void InitMouse() {
    if (!mouse::reset()) {
        console::clear();
        console::writeLine("Mouse driver not loaded or mouse not connedted, system halted");
        Halt();
    }
    InitMouseRanges();
}

} // namespace

void InitPointer(Workstation& station) {
    const Tablet& tablet = TabletOf(station);
    switch (station.Input.InputDevice) {
    case PointerDevice::TabletT510C: tablet.SetUp(T510CSetUp); break;
    case PointerDevice::SecondTablet: tablet.SetUp(SecondTabletSetUp); break;
    case PointerDevice::Mouse: InitMouse(); break;
    }
}

void InitMouseRanges() { mouse::setRanges(MouseRange, MouseRange); }

PointerState ReadPointer(Workstation& station, Wait wait) {
    PointerState pointer = ReadDevice(station);
    if (wait == Wait::ForRelease && pointer.Buttons != Button::None) {
        // Only the buttons are replaced, so the position stays that of the moment the press was
        // seen, even if the pointer moves before the release.
        pointer.Buttons = AwaitRelease(station, pointer.Buttons);
    }
    return pointer;
}

void SetPointerPosition(const Workstation& station, Point position) {
    const ScreenGeometry geometry = station.Geometry;
    // The inverse of ReadMouse: y is flipped in pixels before it is scaled.
    mouse::moveTo(Rescale(position.X, geometry.MaxX(), MouseRange),
                  Rescale(geometry.MaxY() - position.Y, geometry.MaxY(), MouseRange));
}

} // namespace frontend
