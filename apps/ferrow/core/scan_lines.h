// One scan line from Targa's form into one of the two of 6RN, and back.
#pragma once

#include "apps/ferrow/core/image_headers.h"
#include "platform/base/bytes.h"

namespace ferrow {

// The count of the run with which `runs` begins.
inline int RunCount(base::ByteView runs) {
    return base::load<std::uint16_t>(runs.subspan<PixelSize, 2>());
}

// Every line given must be exactly `width` pixels long. A result holds until the next call.
class LineConverter {
public:
    LineConverter(int width, TargaDepth depth);

    // Targa's alpha byte is not carried: every pixel becomes opaque.
    base::ByteView TargaToPixels(base::ByteView targa);
    base::ByteView TargaToRuns(base::ByteView targa);

    base::ByteView PixelsToTarga(base::ByteView pixels);
    base::ByteView RunsToTarga(base::ByteView runs);

private:
    std::size_t targaPixelSize_;
    base::Bytes line_;
};

} // namespace ferrow
