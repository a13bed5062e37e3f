/*
 * Creates and checks vertex lists, and moves them between memory and a fixed-size header followed
 * by the elements. One table of field offsets serves both directions. The three counts are checked
 * before the data size is worked out, since their product decides how much is allocated or read.
 * Lists from a stream must also pass a test of their element size and of the number of elements in
 * a vertex.
 */
#include "tools/lib/geometry/vert_list.h"

#include <limits>
#include <stdexcept>

#include "tools/lib/support/error.h"

namespace tools {
namespace {

// Offsets in a header. The bytes between the fields are written as zeros and never read.
constexpr std::size_t DataTypeAt = 8;
constexpr std::size_t FlagsAt = 10;
constexpr std::size_t NumVertsAt = 12;
constexpr std::size_t NumVarsAt = 14;
constexpr std::size_t VarSizeAt = 16;
// This and the next two floats begin at offsets that are not multiples of 4, so they are loaded
// and stored through byte spans and not through a struct laid over the header.
constexpr std::size_t Extra1At = 22;
constexpr std::size_t Extra2At = 26;
// The last field ends at byte 34; the 40 bytes from there to HeaderSize stay zero when a header is
// written.
constexpr std::size_t ZPlaneAt = 30;

// Calls visit(offset, field) for each field of a header, so that reading and writing cannot differ.
template <typename List, typename Visit> void forEachField(List& list, Visit visit) {
    // A field's width in the file is the size of the member's type, so changing the type of a
    // member changes the format.
    visit(DataTypeAt, list.dataType);
    visit(FlagsAt, list.vlFlags);
    visit(NumVertsAt, list.numVerts);
    visit(NumVarsAt, list.numVars);
    visit(VarSizeAt, list.varSize);
    visit(Extra1At, list.extra1);
    visit(Extra2At, list.extra2);
    visit(ZPlaneAt, list.zPlane);
}

// Byte is const for loading and mutable for storing. The length becomes part of the span's type,
// and the caller must keep offset + sizeof(T) within the bytes.
template <typename T, typename Byte> auto bytesOf(std::span<Byte> bytes, std::size_t offset) {
    return bytes.subspan(offset).template first<sizeof(T)>();
}

// Checks the counts of a list ahead of its data, and completes its flags.
bool acceptShape(VertList& list) {
    // Zero vertices are allowed and give empty data. A negative count must not get through, as the
    // product in getVertListSize could then turn into a huge unsigned size.
    if (list.numVerts < 0 || list.numVars < 1 || list.varSize < 1) {
        Error("newVertList: illegal numVerts (%d), numVars (%d), or varSize (%d)\n", list.numVerts,
              list.numVars, list.varSize);
        return false;
    }
    if (!list.hasZ()) {
        // With 4 elements, index 4 for Z does not exist and the flag is set. A list that has z
        // keeps the flag as it came.
        list.vlFlags |= VertListFlag::TwoDimensional;
    }
    return true;
}

// An unknown type has no wrong size: such a list is refused when it is to be converted.
bool varSizeFitsType(const VertList& list) {
    switch (list.dataType) {
    case DataType::Fixed:
    case DataType::Float: return list.varSize == 4;
    case DataType::Integer: return list.varSize == 2;
    }
    return true;
}

bool acceptElements(const VertList& list) {
    if (!varSizeFitsType(list)) {
        Error("getVertList: varSize (%d) does not fit dataType (%d)\n", list.varSize,
              list.dataType);
        return false;
    }
    if (list.numVars < 2) {
        Error("getVertList: numVars (%d) is less than 2\n", list.numVars);
        return false;
    }
    return true;
}

} // namespace

float VertList::element(std::size_t vertex, std::size_t index) const {
    // Holds for 4-byte elements only: with 6 elements a vertex, element 1 of vertex 2 lies at (2 *
    // 6 + 1) * 4 = 52.
    const std::size_t offset = (vertex * static_cast<std::size_t>(numVars) + index) * sizeof(float);
    return base::ByteReader(data).seek(offset).f32();
}

Vector VertList::position(std::size_t vertex) const {
    // A list of three elements still takes its depth from zPlane, because Z comes after NormalX
    // and NormalY.
    return {element(vertex, Element::X), element(vertex, Element::Y),
            hasZ() ? element(vertex, Element::Z) : zPlane};
}

Vector VertList::normal(std::size_t vertex) const {
    if (!hasNormals()) {
        return {};
    }
    return {element(vertex, Element::NormalX), element(vertex, Element::NormalY),
            element(vertex, Element::NormalZ)};
}

std::vector<float> VertList::elements() const {
    std::vector<float> values(data.size() / sizeof(float));
    base::ByteReader reader(data);
    std::ranges::generate(values, [&] { return reader.f32(); });
    return values;
}

std::optional<VertList> newVertList(std::int16_t numVerts, std::int16_t numVars,
                                    std::int16_t varSize, DataType dataType,
                                    std::uint16_t vlFlags) {
    // The values are matched to members by position, so this order must follow the declarations in
    // VertList.
    VertList list{dataType, vlFlags, numVerts, numVars, varSize};
    if (!acceptShape(list)) {
        return std::nullopt;
    }
    list.data.resize(getVertListSize(list));
    return list;
}

VertList floatVertList(int numVars, const std::vector<float>& elements) {
    constexpr int Most = std::numeric_limits<std::int16_t>::max();
    const auto count = std::ssize(elements);
    // numVars is tested for zero first, because the later tests divide by it. Twelve elements make
    // two vertices of 6 and are refused at 5 a vertex. The upper limits let both counts be cast to
    // 16 bits below without loss.
    if (numVars < 1 || numVars > Most || count % numVars != 0 || count / numVars > Most) {
        throw std::invalid_argument("the elements make no vertex list");
    }
    // The test above rules out each reason newVertList has to return nothing, so the result can be
    // dereferenced at once.
    VertList list =
        *newVertList(static_cast<std::int16_t>(count / numVars), static_cast<std::int16_t>(numVars),
                     sizeof(float), DataType::Float);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        base::store(bytesOf<float>(std::span(list.data), i * sizeof(float)), elements[i]);
    }
    return list;
}

std::size_t getVertListSize(const VertList& list) {
    // The product needs 64 bits: 32,767 vertices of 32,767 floats take 4,294,705,156 bytes, more
    // than a 32-bit int holds.
    return static_cast<std::size_t>(std::int64_t{list.numVerts} * list.numVars * list.varSize);
}

std::optional<VertList> getVertList(Stream& source, Buffer<std::uint8_t> storage) {
    ListHeaderBytes header{};
    if (!source.fetchItem(header)) {
        return std::nullopt;
    }
    // The buffer belongs to the list from here on, and goes with it when a check below fails.
    VertList list{.data = std::move(storage)};
    forEachField(list, [&]<typename T>(std::size_t offset, T& field) {
        field = base::load<T>(bytesOf<T>(base::ByteView(header), offset));
    });
    // The order matters: both checks come before the size is used, so none of the data of a
    // refused list is fetched.
    if (!acceptShape(list) || !acceptElements(list) ||
        !source.fetchGrowing(list.data, getVertListSize(list))) {
        return std::nullopt;
    }
    return list;
}

ListHeaderBytes encodeVertListHeader(const VertList& list) {
    ListHeaderBytes header{};
    forEachField(list, [&]<typename T>(std::size_t offset, const T& field) {
        base::store(bytesOf<T>(base::ByteSpan(header), offset), field);
    });
    return header;
}

bool putVertList(Stream& stream, const VertList& list) {
    // A list without data is written as its header alone.
    return stream.storeItem(encodeVertListHeader(list)) &&
           (list.data.empty() || stream.storeItem(list.data));
}

bool putVertListPac(Stream& stream, const VertList& list, Tag tag) {
    // The packet's length comes from the counts while putVertList writes the data itself, so the
    // two must agree for the next packet to be found.
    const std::size_t numBytes = VertList::HeaderSize + getVertListSize(list);
    if (!std::in_range<std::int32_t>(numBytes)) {
        return stream.fail("putVertListPac: list too big for a packet (%u bytes)\n", numBytes);
    }
    return putPacketHeader(stream, {tag, static_cast<std::int32_t>(numBytes)}) &&
           putVertList(stream, list);
}

bool putVertListPac(Stream& stream, const VertList& list, int value) {
    return putVertListPac(stream, list, makeTag(Major::VertList, 0, value));
}

} // namespace tools
