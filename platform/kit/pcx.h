// The kit's toolkit for PCX files of 1, 4 and 8 bits a pixel. Results are those of gx.h.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/base/colour.h"

namespace kit {

struct PcxHeader {
    int version = 0;
    bool runLengthEncoded = true;
    int bitsPerPixel = 0; // in each plane
    int planes = 0;
    int width = 0;
    int height = 0;
    int bytesPerLine = 0; // of each plane
};

int pcxGetFileHeader(std::string_view path, PcxHeader& header);

// The smallest display type that suits the picture, or a negative code.
int pcxFileDisplayType(std::string_view path);

int pcxFilePalette(std::string_view path, base::Palette& palette);

// With its top-left corner at (x, y), as far as the screen reaches.
int pcxFileDisplay(std::string_view path, int x, int y);

// Hands over the palette indices of each line of a whole file's bytes, top line first.
using PcxLineSink = std::function<void(int y, std::span<const std::uint8_t> pixels)>;
int pcxDecode(base::ByteView file, const PcxLineSink& sink);

} // namespace kit
