// A PCX file of 4 x 2 pixels around the given data.
#pragma once

#include "platform/base/bytes.h"

inline base::Bytes pcxFile(std::uint8_t bits, std::uint8_t planes, const base::Bytes& data) {
    base::ByteWriter file;
    file.u8(0x0A).u8(5).u8(1).u8(bits).u16(10).u16(20).u16(13).u16(21);
    file.seek(65).u8(planes).u16((4 * bits + 7) / 8).seek(128).put(data);
    return file.bytes();
}
