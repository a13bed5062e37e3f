// What a front end knows about the PC that it runs on: the one piece of state that the library and
// the programs share. Whatever needs it is handed it.
#pragma once

#include <cstdint>
#include <memory>

#include "frontend/common/user_paths.h"
#include "frontend/graphics/tablet.h"

namespace frontend {

struct Point {
    int X = 0;
    int Y = 0;

    bool operator==(const Point&) const = default;
};

// The area in which the pointer moves and the y-up helpers draw. It does not follow the display
// mode: whoever wants it to, as a 320 x 200 palette screen does, sets it and puts it back.
struct ScreenGeometry {
    int ScreenWidth = 640;
    int ScreenHeight = 480;

    constexpr int MaxX() const { return ScreenWidth - 1; }
    constexpr int MaxY() const { return ScreenHeight - 1; }
};

inline constexpr ScreenGeometry LogicalScreen;
inline constexpr int CentreX = LogicalScreen.ScreenWidth / 2 - 1;
inline constexpr int CentreY = LogicalScreen.ScreenHeight / 2 - 1;
inline constexpr long double WorldScale = 34; // world units to a pixel

// The numbers are those that vidboot takes.
enum class ScreenMode : std::uint8_t {
    Text = 0,
    Vga640x480x16 = 1,
    Vga320x200x256 = 2,
    Vesa640x480x256 = 3,
    Ega640x350x16 = 4,
    Vesa1024x768x256 = 5,
};

// The mode in which rendered images are shown, from DISPLAYCFG.
struct DisplayConfig {
    ScreenMode DisplayMode = ScreenMode::Vesa640x480x256;
    int ModeWidth = 640;
    int ModeHeight = 480;
};

enum class PointerDevice : std::uint8_t { SecondTablet = 0, TabletT510C = 1, Mouse = 10 };

// From OKU.
struct InputConfig {
    PointerDevice InputDevice = PointerDevice::Mouse;
    int ComPort = 1; // of the tablet
};

struct Workstation {
    ScreenGeometry Geometry;
    DisplayConfig Display;
    InputConfig Input;
    PathSettings Paths; // empty until the program assigns LoadUserPaths() to it

    // The library's own.
    std::unique_ptr<Tablet> OpenTablet; // opened when first needed
    bool MenuPointerActive = false;     // the last menu was worked with the pointer
    Point FlippedPen;                   // where the next LineToFlipped starts
};

} // namespace frontend
