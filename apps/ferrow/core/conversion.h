// Converting one image between Targa and 6RN. The two store their lines in opposite orders, so the
// input is read from its end while the output is written from its start.
#pragma once

#include <string_view>

#include "apps/ferrow/core/image_headers.h"

namespace ferrow {

// Whoever watches a conversion, and may abandon it.
class ConversionWatcher {
public:
    virtual ~ConversionWatcher() = default;

    // The input's header has been accepted.
    virtual void Begin(ImageSize size) = 0;

    // Before each line of the output, counted from 0. False abandons the conversion.
    virtual bool GoOn(int line) = 0;
};

// These throw UnsupportedImage, DamagedImage, StagingTooSmall and dos::Error. Only a conversion
// that reaches its end leaves an output; until then an older file of that name stays whole.

void ConvertTgaUnencoded(std::string_view inPath, std::string_view outPath,
                         ConversionWatcher& watcher);
void ConvertTgaEncoded(std::string_view inPath, std::string_view outPath,
                       ConversionWatcher& watcher);
void ConvertToTga(std::string_view inPath, std::string_view outPath, TargaDepth depth,
                  ConversionWatcher& watcher);

} // namespace ferrow
