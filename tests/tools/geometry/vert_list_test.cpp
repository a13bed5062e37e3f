/*
 * Checks vertex lists on their way from packet to memory and back, their conversion between
 * element types, and the transforms that work on them in place. A position takes elements 0, 1 and
 * 4 of a vertex and a normal takes 2, 3 and 5, while anything further is carried along. Lists too
 * short for a z take it from zPlane in the header. Several expected values hinge on rounding or on
 * elements that must stay untouched, so the inputs are chosen to tell near alternatives apart.
 */
#include <limits>
#include <numeric>

#include "tests/tools/geometry/matchers.h"
#include "tests/tools/packet/model_fixtures.h"
#include "tests/tools/support/tool_fixture.h"
#include "tools/lib/geometry/convert.h"
#include "tools/lib/geometry/transform.h"

namespace tools {
namespace {

using namespace testing_support;
using ::testing::ElementsAre;
using ::testing::StartsWith;

using VertLists = QuietToolTest;

// A list of one vertex.
template <typename T> VertList listOf(DataType type, std::initializer_list<T> elements) {
    // newVertList sets the size of data from one vertex of that many elements, so the copy below
    // fills it exactly.
    VertList list =
        newVertList(1, static_cast<std::int16_t>(elements.size()), sizeof(T), type).value();
    base::ByteWriter writer;
    for (const T element : elements) {
        writer.write(element);
    }
    std::ranges::copy(writer.bytes(), list.data.begin());
    return list;
}

TEST_F(VertLists, HeaderKeepsItsFieldsAndLosesEverythingElse) {
    const auto body = [](std::uint8_t filler, std::uint16_t flags) {
        base::ByteWriter writer;
        // The fields lie over a filler: type, flags, numVerts, numVars and varSize from byte 8,
        // three floats from 22, and the vertex from 74. Filler that survived reading and writing
        // would show in the comparison.
        writer.put(base::Bytes(74, filler)).seek(8).i16(2).u16(flags).i16(1).i16(2).i16(4);
        return writer.seek(22).f32(1.5).f32(2.5).f32(3.5).seek(74).f32(10).f32(20).bytes();
    };
    const VertList list = vertListOf({makeTag(10), body(0xAA, 0x0100)}).value();
    // With two elements per vertex there is no z, so the header's 3.5 stands in.
    EXPECT_EQ(list.position(0), (Vector{10, 20, 3.5}));
    EXPECT_EQ(list.extra1, 1.5);

    // 8 bytes of packet header and a body of 74 + 2 * 4.
    base::Bytes written(8 + 82);
    ASSERT_TRUE(putVertListPac(*sOpenStream(written, StreamMode::Write), list, 7));
    EXPECT_EQ(decodePackets(written), (Packets{{makeTag(10, 0, 7), body(0, 0x0101)}}));
}

TEST_F(VertLists, UnsoundHeaderIsRefusedWithoutTakingTheMemoryThatItClaims) {
    using enum DataType;
    // Each header lists type, flags, numVerts, numVars and varSize. The last one passes the checks
    // on its fields and claims about 4 GB, so it can fail only when the 100 bytes run out.
    const std::vector<std::pair<VertList, const char*>> cases = {
        {{Float, 0, 1, 0, 4}, "newVertList: illegal numVerts (1), numVars (0), or varSize (4)\n"},
        {{Float, 0, -1, 6, 4}, "newVertList: illegal numVerts (-1),"},
        {{Float, 0, 1, 6, 2}, "getVertList: varSize (2) does not fit dataType (2)\n"},
        {{Integer, 0, 1, 6, 4}, "getVertList: varSize (4) does not fit dataType (3)\n"},
        {{Fixed, 0, 1, 1, 4}, "getVertList: numVars (1) is less than 2\n"},
        {{Float, 0, 32767, 32767, 4}, "fetchItem: premature EOF"},
    };
    for (const auto& [header, message] : cases) {
        Packet packet = vertListPacket(header);
        packet.body.resize(100);
        EXPECT_FALSE(vertListOf(packet)) << message;
        EXPECT_THAT(messages(), StartsWith(message));
    }
    // Memory must therefore grow with the data that arrives, not with the size that the header
    // claims.
    EXPECT_LT(highCnt(), 8 << 20);
}

TEST_F(VertLists, LargeListArrivesWhole) {
    std::vector<float> elements(30'000 * 20);
    // Whole numbers up to 600,000 are exact in a float, so each element is distinct and a swapped
    // or repeated piece is noticed.
    std::iota(elements.begin(), elements.end(), 0.0F);
    EXPECT_TRUE(vertListOf(vertListPacket(floatVertList(20, elements))).value().elements() ==
                elements);
}

TEST_F(VertLists, ConversionsRoundEachInTheirOwnWay) {
    using enum DataType;
    using Short = std::int16_t;
    const VertList floats = listOf<float>(Float, {1, -1.5, 0.5});
    const VertList fixed = listOf<std::int32_t>(Fixed, {65536, -98304, 32768});
    // Float to integer cuts towards zero, so -1.5 gives -1, while fixed to integer rounds down and
    // gives -2. Only the low 16 bits are kept: 65537 becomes 1.
    const std::vector<std::pair<VertList, VertList>> cases = {
        {floats, floats},
        {fixed, floats},
        {floats, fixed},
        {floats, listOf<Short>(Integer, {1, -1, 0})},
        {fixed, listOf<Short>(Integer, {1, -2, 0})},
        {listOf<float>(Float, {65537, 1e30F}), listOf<Short>(Integer, {1, 0})},
        {listOf<Short>(Integer, {-32768, 7}), listOf<float>(Float, {-32768, 7})},
    };
    // Taken by value, because the conversion changes the list in place.
    for (auto [list, expected] : cases) {
        EXPECT_TRUE(convVertList(list, expected.dataType));
        EXPECT_EQ(list, expected);
    }
}

TEST_F(VertLists, UnknownConversionLeavesTheListAlone) {
    const VertList before = listOf<std::int16_t>(DataType::Integer, {1, 2});
    VertList list = before;
    EXPECT_FALSE(convVertList(list, DataType::Fixed));
    EXPECT_EQ(list, before);
    EXPECT_EQ(messages(), "convVertList: unknown conversion (3 -> 1)\n");
}

TEST(FastFix, TruncatesTowardZero) {
    EXPECT_EQ(fastFix(0), 0);
    EXPECT_EQ(fastFix(0x1p-16F), 1);
    // Scaled by 65536 this is -1.5; rounding down would give -2.
    EXPECT_EQ(fastFix(-0x1.8p-16F), -1);
    EXPECT_EQ(fastFix(0x1p-17F), 0);
    EXPECT_EQ(fastFix(32767.5), 0x7FFF'8000);
}

// Turns x into y, doubles z, and then moves by (1, 2, 3).
constexpr Matrix TurnAndMove = {{{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 2, 0}, {1, 2, 3, 1}}};

std::vector<float> after3D(int numVars, const std::vector<float>& elements, const Matrix& m,
                           Normals normals = Normals::Transform) {
    VertList list = floatVertList(numVars, elements);
    xform3D(list, m, normals);
    return list.elements();
}

TEST(Transform, PositionsMoveAndNormalsOnlyTurn) {
    // The first position (10, 20, 30) becomes (-20 + 1, 10 + 2, 60 + 3). Its normal (4, 5, 6)
    // becomes (-5, 4, 12), without the move.
    EXPECT_THAT(after3D(7, {10, 20, 4, 5, 30, 6, 99, 0, 0, 1, 0, 0, 0, 98}, TurnAndMove),
                ElementsAre(-19, 12, -5, 4, 63, 12, 99, 1, 2, 0, 1, 3, 0, 98));
    EXPECT_THAT(after3D(6, {10, 20, 4, 5, 30, 6}, TurnAndMove, Normals::Keep),
                ElementsAre(-19, 12, 4, 5, 63, 6));
    // Five elements hold no complete normal, so 4 and 5 stay as they are.
    EXPECT_THAT(after3D(5, {10, 20, 4, 5, 30}, TurnAndMove), ElementsAre(-19, 12, 4, 5, 63));
}

TEST(Transform, PositionsAreDividedByTheirWUnlessItIsZero) {
    Matrix m = Identity;
    catPersp(m, 2);
    // At z = 6, w is 1 + 6 / 2 = 4 and the position is divided by it. At z = -2, w is 0 and the
    // position stays.
    EXPECT_THAT(after3D(6, {4, 8, 1, 1, 6, 1, 4, 8, 1, 1, -2, 1}, m),
                ElementsAre(1, 2, 1, 1, 1.5, 1, 4, 8, 1, 1, -2, 1));
}

TEST(Transform, InfiniteCoordinateDoesNotSpoilTheOthers) {
    constexpr float Far = std::numeric_limits<float>::infinity();
    // Infinity times zero is not a number, so the matrix's zero elements must not be multiplied
    // in, or x would be lost too.
    EXPECT_THAT(after3D(6, {Far, 20, 4, 5, 30, Far}, TurnAndMove),
                ElementsAre(-19, Far, -5, 4, 63, Far));
}

TEST(Transform, FlatListTakesItsDepthFromTheHeader) {
    VertList list = floatVertList(3, {1, 2, 99, 3, 4, 98});
    list.zPlane = 10;
    xform2D(list, {{{1, 0, 0, 0}, {0, 1, 0, 0}, {2, 0, 5, 1}, {5, 0, 7, 1}}});
    // x is 1 + 10 * 2 + 5 = 26, with no division by w. The second vertex also uses the old depth
    // of 10, so zPlane may change only after the vertices are done.
    EXPECT_THAT(list.elements(), ElementsAre(26, 2, 99, 28, 4, 98));
    // Only the move counts here: 10 + 7, without the factor 5.
    EXPECT_EQ(list.zPlane, 17);
}

} // namespace
} // namespace tools
