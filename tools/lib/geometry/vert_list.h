// Vertex lists: the geometry of a model, as vertices of a fixed number of elements of one type.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "tools/lib/geometry/vector.h"
#include "tools/lib/packet/packet.h"
#include "tools/lib/support/memory.h"

namespace tools {

enum class DataType : std::int16_t { Fixed = 1, Float = 2, Integer = 3 }; // 16.16, single, 16-bit

// The places of a vertex's elements. Any others are carried unchanged.
struct Element {
    static constexpr std::size_t X = 0;
    static constexpr std::size_t Y = 1;
    static constexpr std::size_t NormalX = 2;
    static constexpr std::size_t NormalY = 3;
    static constexpr std::size_t Z = 4;
    static constexpr std::size_t NormalZ = 5;
};

struct VertListFlag {
    static constexpr std::uint16_t TwoDimensional = 0x0001;
    static constexpr std::uint16_t Viewed = 0x0004;
};

// `data` always holds getVertListSize() bytes.
struct VertList {
    static constexpr std::size_t HeaderSize = 74; // in a file

    DataType dataType = DataType::Float;
    std::uint16_t vlFlags = 0;
    std::int16_t numVerts = 0;
    std::int16_t numVars = 0; // elements a vertex
    std::int16_t varSize = 0; // bytes an element
    float extra1 = 0;
    float extra2 = 0;
    float zPlane = 0; // the depth of every vertex of a list that has no z
    Buffer<std::uint8_t> data;

    bool hasZ() const { return numVars > static_cast<int>(Element::Z); }
    bool hasNormals() const { return numVars > static_cast<int>(Element::NormalZ); }
    bool isViewed() const { return (vlFlags & VertListFlag::Viewed) != 0; }

    // --- Of a list of floats. Indices count from 0.

    float element(std::size_t vertex, std::size_t index) const;
    Vector position(std::size_t vertex) const;
    Vector normal(std::size_t vertex) const; // zero when the list has none
    std::vector<float> elements() const;     // vertex after vertex

    bool operator==(const VertList&) const = default;
};

// With every element zero. Sizes that are not positive, or a negative count, are reported.
std::optional<VertList> newVertList(std::int16_t numVerts, std::int16_t numVars,
                                    std::int16_t varSize, DataType dataType,
                                    std::uint16_t vlFlags = 0);

// A list of floats from its elements, vertex after vertex. Throws std::invalid_argument unless they
// make up to 32,767 whole vertices.
VertList floatVertList(int numVars, const std::vector<float>& elements);

std::size_t getVertListSize(const VertList& list);

// --- In files

// A header and its data. Refuses a list that could not be transformed safely: one whose elements
// have the wrong size for their type, or whose vertices lack an x or a y. A reader of many
// lists can hand in the data of the last one, to be used again.
std::optional<VertList> getVertList(Stream& source, Buffer<std::uint8_t> storage = {});

using ListHeaderBytes = std::array<std::uint8_t, VertList::HeaderSize>;

ListHeaderBytes encodeVertListHeader(const VertList& list);
[[nodiscard]] bool putVertList(Stream& stream, const VertList& list);

// A whole packet, with the given tag or with minor type 0 and the given value.
[[nodiscard]] bool putVertListPac(Stream& stream, const VertList& list, Tag tag);
[[nodiscard]] bool putVertListPac(Stream& stream, const VertList& list, int value);

} // namespace tools
