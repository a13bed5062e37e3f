// The texture sample library: where the picture of each map goes, and the ball that wears it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "apps/ferrow/core/image_headers.h"
#include "platform/base/bytes.h"

namespace ferrow {

inline constexpr int LastSampledMap = 125;
inline constexpr std::string_view TextureBallModel = "txtrball._pl";
inline constexpr std::size_t MaxTextureBallSize = 25'001;

struct SampleSlot {
    std::string Library; // the file's name in the archive
    int X = 0;           // of the bottom-left corner, y upward
    int Y = 0;
    ImageSize Size;
};

// Each library is as large as the screen and holds 25 maps, five to a row from the top left.
SampleSlot SlotOfMap(int mapNumber, ImageSize screen);

// Writes the map's number into the ball model, as far as the model reaches.
void DressTextureBall(base::ByteSpan model, int mapNumber);

} // namespace ferrow
