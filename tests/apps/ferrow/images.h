// Small image files put together by hand, for ferrow's tests and fuzz targets.
#pragma once

#include <limits>

#include "apps/ferrow/core/conversion.h"
#include "platform/base/bytes.h"

namespace ferrow::fixtures {

struct TargaFields {
    int width = 1;
    int height = 1;
    int bits = 24;
    int descriptor = 0;
    int idLength = 0;
    int colourMapType = 0;
    int imageType = 2;
};

inline base::Bytes Targa(const TargaFields& fields, const base::Bytes& data) {
    base::ByteWriter file;
    file.u8(fields.idLength).u8(fields.colourMapType).u8(fields.imageType).zeros(9);
    file.u16(fields.width).u16(fields.height).u8(fields.bits).u8(fields.descriptor);
    return file.zeros(fields.idLength).put(data).bytes();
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
