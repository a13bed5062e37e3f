// Small image files put together by hand, for ferrow's tests and fuzz targets.
#pragma once

#include <limits>

#include "apps/ferrow/core/conversion.h"
#include "platform/base/bytes.h"

namespace ferrow::fixtures {

struct TargaFields {
    int Width = 1;
    int Height = 1;
    int Bits = 24;
    int Descriptor = 0;
    int IdLength = 0;
    int ColourMapType = 0;
    int ImageType = 2;
};

inline base::Bytes Targa(const TargaFields& fields, const base::Bytes& data) {
    base::ByteWriter file;
    file.u8(fields.IdLength).u8(fields.ColourMapType).u8(fields.ImageType).zeros(9);
    file.u16(fields.Width).u16(fields.Height).u8(fields.Bits).u8(fields.Descriptor);
    return file.zeros(fields.IdLength).put(data).bytes();
}

inline base::Bytes Image6rn(int code, int width, int height, const base::Bytes& data) {
    base::ByteWriter file;
    file.u8(0x80).u8(0xE8).zeros(2).u16(2).seek(160).i16(height).i16(width).seek(168).u16(code);
    return file.seek(1024).put(data).bytes();
}

// Lets a conversion run for so many lines.
class LineLimit : public ConversionWatcher {
public:
    explicit LineLimit(int lines = std::numeric_limits<int>::max()) : lines_(lines) {}

    void Begin(ImageSize /*size*/) override {}
    bool GoOn(int line) override { return line < lines_; }

private:
    int lines_;
};

} // namespace ferrow::fixtures
