// Display types, modes and palettes.
#include <algorithm>

#include "platform/base/nearest_colour.h"
#include "platform/kit/gx.h"
#include "platform/kit/state.h"

namespace kit {
namespace {

// These two choices outlast mode changes: gxSetMode resets the drawing state but leaves both as
// they are.
int chosenChipset = chipNone;
int chosenDisplay = gxVga640x480x16;

// The dereference holds because chosenDisplay starts as a type modeOf knows, and gxSetDisplay
// replaces it only after gxDisplayUsable has accepted the new one.
machine::VideoMode graphicsMode() {
    return screen().mode().isText() ? *modeOf(chosenDisplay) : screen().mode();
}

} // namespace

std::optional<machine::VideoMode> modeOf(int displayType) {
    switch (displayType) {
    case gxEga640x350x16: return {{640, 350, 16}};
    case gxVga640x480x16: return {{640, 480, 16}};
    case gxVga320x200x256: return {{320, 200, 256}};
    case gxVesa640x480x256: return {{640, 480, 256}};
    case gxVesa1024x768x256: return {{1024, 768, 256}};
    default: return std::nullopt;
    }
}

int gxDetectChipset() { return chipNone; }
int gxVESAInstalled() { return gxSuccess; }

int gxSetChipset(int chipset) {
    if (chipset != chipNone && chipset != chipVESA) {
        return gxErrorBadArgument;
    }
    chosenChipset = chipset;
    return gxSuccess;
}

int gxDisplayUsable(int displayType) {
    // Relies on the numbering: both VESA types (37 and 40) lie above all the others. An unknown
    // number above 37 is already refused by modeOf.
    const bool needsVesa = displayType >= gxVesa640x480x256;
    const bool usable = modeOf(displayType) && (!needsVesa || chosenChipset == chipVESA);
    return usable ? gxSuccess : gxErrorBadDisplay;
}

int gxDisplayForDepth(int planes, int bitsPerPixel) {
    if (planes == 1 && bitsPerPixel == 8) {
        return gxVga320x200x256;
    }
    // Four planes of 1 bit and one plane of 4 bits both give 4 and so 16 colours. Three planes of
    // 8 bits give 24, which no type offers.
    const int depth = planes * bitsPerPixel;
    return depth >= 1 && depth <= 4 ? gxVga640x480x16 : gxErrorBadDisplay;
}

int gxSetDisplay(int displayType) {
    const int result = gxDisplayUsable(displayType);
    if (result == gxSuccess) {
        chosenDisplay = displayType;
    }
    return result;
}

int gxSetMode(GxMode mode) {
    screen().setMode(mode == GxMode::Text ? machine::TextMode : *modeOf(chosenDisplay));
    resetDrawingState();
    return gxSuccess;
}

GxMode gxQueryMode() { return screen().mode().isText() ? GxMode::Text : GxMode::Graphics; }

int gxMaxX() { return graphicsMode().width - 1; }
int gxMaxY() { return graphicsMode().height - 1; }
// Colour counts are powers of two, so the result, 15 or 255, also serves paint() as a bit mask.
int gxMaxColor() { return graphicsMode().colours - 1; }

int gxGetPalette(base::Palette& palette) {
    palette = screen().palette();
    return gxSuccess;
}

int gxLoadPalette(const base::Palette& palette) {
    const auto tooBright = [](base::Rgb c) {
        return std::max({c.red, c.green, c.blue}) > base::MaxPaletteIntensity;
    };
    // Every entry is checked before anything is stored, so a refused palette leaves the current
    // one untouched.
    if (std::ranges::any_of(palette, tooBright)) {
        return gxErrorBadArgument;
    }
    // In text mode a valid palette is accepted but not stored.
    if (!screen().mode().isText()) {
        screen().setPalette(palette);
    }
    return gxSuccess;
}

int gxNearestColor(GxPaletteType type, base::Rgb colour) {
    const std::size_t entries = type == GxPaletteType::Sixteen ? 16 : 256;
    // Searching only the first 16 entries keeps the index within 0..15, whatever closer match lies
    // beyond them.
    return base::nearestEntry(std::span(screen().palette()).first(entries), colour);
}

} // namespace kit
