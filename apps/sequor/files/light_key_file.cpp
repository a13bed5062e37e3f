/*
 * Decodes a light key file into a list of lights. The packets have no fixed places: the length in
 * one header leads to the next packet, so ReadLights finds the second before the third. A light's
 * colour takes two steps, from its index in the third packet to the table in the first. Reads past
 * the end surface as OutOfBytes, which DecodeLightKeyFile turns into a refusal.
 */
#include "apps/sequor/files/light_key_file.h"

namespace sequor {
namespace {

// The file is three packets: a colour table, the positions, and each light's colour index.
// Offsets count from the start of a packet's header.
constexpr std::size_t PacketHeaderSize = 8;
constexpr std::size_t BodyLengthOffset = 4;
constexpr std::size_t LightCountOffset = 20;

struct Table {
    std::size_t Offset;
    std::size_t Stride;

    constexpr std::size_t operator[](std::size_t index) const { return Offset + index * Stride; }
};

constexpr Table Colours{76, 18};
constexpr Table Positions{90, 24};
constexpr Table ColourIndexes{72, 12};

std::uint16_t WordAt(base::ByteView file, std::size_t offset) {
    return base::ByteReader(file).seek(offset).u16();
}

float SingleAt(base::ByteView file, std::size_t offset) {
    return Single(base::ByteReader(file).seek(offset).f32());
}

base::Rgb ColourAt(base::ByteView file, std::size_t offset) {
    base::ByteReader reader(file);
    return {reader.seek(offset).u8(), reader.u8(), reader.u8()};
}

// Another number stands between y and z.
Vector PositionAt(base::ByteView file, std::size_t offset) {
    return {SingleAt(file, offset), SingleAt(file, offset + 4), SingleAt(file, offset + 12)};
}

// The stored length leaves the header out: a first packet with a body of 100 bytes puts the second
// at 0 + 8 + 100 = 108.
std::size_t NextPacket(base::ByteView file, std::size_t packet) {
    return packet + PacketHeaderSize + WordAt(file, packet + BodyLengthOffset);
}

LightList ReadLights(base::ByteView file, LightKind kind, const std::string& name) {
    const std::size_t secondPacket = NextPacket(file, 0);
    const std::size_t thirdPacket = NextPacket(file, secondPacket);
    const int count = WordAt(file, secondPacket + LightCountOffset);
    // Checked before the list is made, so that a damaged count cannot size it.
    if (count > MaxLights) {
        throw BeyondLimit(name, MaxLights, "lights");
    }

    LightList lights(count, Light{kind});
    for (int i = 0; i < count; ++i) {
        // The colour's offset needs no packet added, because the first packet starts the file.
        lights[i].Colour = ColourAt(file, Colours[WordAt(file, thirdPacket + ColourIndexes[i])]);
        if (kind == LightKind::Infinite) {
            lights[i].Position = PositionAt(file, secondPacket + Positions[i]);
        }
    }
    return lights;
}

} // namespace

LightList DecodeLightKeyFile(base::ByteView bytes, LightKind kind, const std::string& name) {
    try {
        return Blaming(name, [&] { return ReadLights(bytes, kind, name); });
    } catch (const base::OutOfBytes&) {
        throw NotInCurrentFormat(name);
    }
}

} // namespace sequor
