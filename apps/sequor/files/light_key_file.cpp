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

std::size_t NextPacket(base::ByteReader& reader, std::size_t packet) {
    return packet + PacketHeaderSize + reader.seek(packet + BodyLengthOffset).u16();
}

Vector ReadPosition(base::ByteReader& reader) {
    const float x = Single(reader.f32());
    const float y = Single(reader.f32());
    reader.skip(4);
    return {x, y, Single(reader.f32())};
}

LightList ReadLights(base::ByteReader reader, LightKind kind, const std::string& name) {
    const std::size_t secondPacket = NextPacket(reader, 0);
    const std::size_t thirdPacket = NextPacket(reader, secondPacket);
    const int count = reader.seek(secondPacket + LightCountOffset).u16();
    if (count > MaxLights) {
        throw BeyondLimit(name, MaxLights, "lights");
    }

    LightList lights(count, Light{kind});
    for (int i = 0; i < count; ++i) {
        const std::size_t colour = reader.seek(thirdPacket + ColourIndexes[i]).u16();
        reader.seek(Colours[colour]);
        lights[i].Colour = {reader.u8(), reader.u8(), reader.u8()};
        if (kind == LightKind::Infinite) {
            lights[i].Position = ReadPosition(reader.seek(secondPacket + Positions[i]));
        }
    }
    return lights;
}

} // namespace

LightList DecodeLightKeyFile(base::ByteView bytes, LightKind kind, const std::string& name) {
    try {
        return Blaming(name, [&] { return ReadLights(base::ByteReader(bytes), kind, name); });
    } catch (const base::OutOfBytes&) {
        throw NotInCurrentFormat(name);
    }
}

} // namespace sequor
