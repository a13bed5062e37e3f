// The graphics kit: displays, palettes, drawing and virtual screens. Coordinates count from the
// top left of the viewport. Drawing in text mode does nothing and succeeds.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/colour.h"

namespace kit {

// Every call that can fail gives one of these.
inline constexpr int gxSuccess = 0;
inline constexpr int gxErrorOpen = -1;
inline constexpr int gxErrorRead = -2;
inline constexpr int gxErrorBadDisplay = -6;
inline constexpr int gxErrorBadArgument = -7;
inline constexpr int gxErrorNoExtendedMemory = -8;
inline constexpr int gxErrorBadFormat = -9;

// --- Displays

inline constexpr int gxEga640x350x16 = 5;
inline constexpr int gxVga640x480x16 = 7;
inline constexpr int gxVga320x200x256 = 8;
inline constexpr int gxVesa640x480x256 = 37; // the VESA types need chipVESA selected
inline constexpr int gxVesa1024x768x256 = 40;

inline constexpr int chipNone = 0;
inline constexpr int chipVESA = 7;

enum class GxMode : std::uint8_t { Text = 0, Graphics = 1 };

int gxDetectChipset(); // chipNone: the adapter is known through VESA alone
int gxVESAInstalled();
int gxSetChipset(int chipset);
int gxDisplayUsable(int displayType);

// A usable type for pictures of that depth, or a negative code.
int gxDisplayForDepth(int planes, int bitsPerPixel);

// Chooses the type that gxSetMode enters.
int gxSetDisplay(int displayType);

// Clears the screen and resets the palette and all drawing state.
int gxSetMode(GxMode mode);

// The mode of the screen, whichever program has set it.
GxMode gxQueryMode();

// Of the screen in a graphics mode, else of the chosen type.
int gxMaxX();
int gxMaxY();
int gxMaxColor();

// --- Palettes, with intensities of 0..63

int gxGetPalette(base::Palette& palette);
int gxLoadPalette(const base::Palette& palette);

enum class GxPaletteType : std::uint8_t { Sixteen = 4, Full = 5 };

// The index of the nearest entry of the current palette.
int gxNearestColor(GxPaletteType type, base::Rgb colour);

// --- Drawing

enum class GxRasterOp : std::uint8_t { Replace = 0, ExclusiveOr = 3 };
enum class GxBoxStyle : std::uint8_t { Outline = 1, Fill = 2, OutlineAndFill = 3 };

inline constexpr int gxRomFont8x8 = 3;     // the only font
inline constexpr int gxSolidFill = 0;      // the only fill pattern
inline constexpr int gxSolidLine = 0xFFFF; // the only line pattern

int gxSetColor(int colour);
int gxGetColor();
int gxSetRasterOp(GxRasterOp operation);
GxRasterOp gxGetRasterOp();
int gxFillStyle(int pattern, int colour);
int gxLineStyle(int pattern, int width);
int gxTextFont(int font);

// In screen coordinates. Drawing stays within the viewport, and within the clip rectangle while
// that is enabled.
int gxViewport(int x1, int y1, int x2, int y2);
int gxClearViewport(); // to colour 0
int gxClipRect(int x1, int y1, int x2, int y2);
int gxClipEnable(bool on);

int gxMoveTo(int x, int y);
int gxGetPosition(int& x, int& y);
int gxLineTo(int x, int y);
int gxBox(int x1, int y1, int x2, int y2, GxBoxStyle style); // any two opposite corners

// From the current point, which moves behind the text. Replace paints the cells' background black.
int gxText(std::string_view text);

// The pixel's colour, or 0 off the screen.
int gxGetPixel(int x, int y);

// --- Virtual screens, in extended memory

struct GxVirtualScreen {
    std::uint16_t handle = 0;
    int width = 0;
    int height = 0;
};

int gxXmsOpen();
int gxXmsPresent();
int gxXmsClose();
int gxVirtualCreate(GxVirtualScreen& screen, int displayType, int width, int height);
int gxVirtualDestroy(GxVirtualScreen& screen);

// Between the top-left corners of the two, as far as both reach.
int gxScreenToVirtual(const GxVirtualScreen& screen);
int gxVirtualToScreen(const GxVirtualScreen& screen);

} // namespace kit
