/*
 * Works out where a map's sample belongs in the libraries, and puts a map's number into the ball
 * model.
 */
#include "apps/ferrow/core/texture_samples.h"

#include "platform/base/rounding.h"

namespace ferrow {
namespace {

constexpr int GridSide = 5;
constexpr int MapsPerLibrary = GridSide * GridSide;
constexpr float Border = 50;

constexpr std::size_t MapNumberOffset = 165;
constexpr std::size_t MapNumberLength = 3;

int SampleExtent(float screenExtent) {
    // A screen 640 wide gives samples of 590 / 6, rounded to 98. SlotPosition sets them 108 apart,
    // which leaves gaps of 10.
    return base::roundHalfEven((screenExtent - Border) / (GridSide + 1));
}

int SlotPosition(float screenExtent, int step) {
    const float pitch = (screenExtent - 2 * Border) / GridSide;
    return base::roundHalfEven(Border + pitch * static_cast<float>(step));
}

} // namespace

SampleSlot SlotOfMap(int mapNumber, ImageSize screen) {
    // Map numbers start at 1. Map 27 is slot 1 of library 2, and on a 640 by 480 screen its corner
    // is at 158, 354.
    const int library = (mapNumber - 1) / MapsPerLibrary + 1;
    const int slot = (mapNumber - 1) % MapsPerLibrary;
    const auto width = static_cast<float>(screen.Width);
    const auto height = static_cast<float>(screen.Height);
    return {.Library = "txtrlib" + std::to_string(library) + "._rn",
            .X = SlotPosition(width, slot % GridSide),
            .Y = SlotPosition(height, GridSide - 1 - slot / GridSide),
            .Size = {SampleExtent(width), SampleExtent(height)}};
}

void DressTextureBall(base::ByteSpan model, int mapNumber) {
    std::string number = std::to_string(mapNumber);
    // The field is always filled: 7 becomes "7" and two spaces, so no digits of an earlier, longer
    // number remain.
    number.resize(MapNumberLength, ' ');
    for (std::size_t i = 0; i < number.size() && MapNumberOffset + i < model.size(); ++i) {
        model[MapNumberOffset + i] = number[i];
    }
}

} // namespace ferrow
