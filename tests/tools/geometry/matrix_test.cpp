/*
 * Checks single transforms, products and normalizing on bare matrices and vectors, and then a
 * matrix stack driven by packets. Since points are row vectors, the left factor of a product acts
 * first, and the expected values depend on that order. The stack tests send each operation through
 * feed, so reading the packet and changing the stack are tested together.
 */
#include "tests/tools/geometry/matchers.h"
#include "tests/tools/packet/model_fixtures.h"
#include "tests/tools/support/tool_fixture.h"
#include "tools/lib/geometry/matrix_stack.h"

namespace tools {
namespace {

using namespace testing_support;

TEST(Matrices, EachTransformMovesAPointAsOnPaper) {
    struct Case {
        void (*cat)(Matrix&, float);
        float value;
        Vector expected;
    };
    // The skew adds y times tan 45 to x, so 1 becomes 3. The perspective of 4 makes w = 1 + 4 / 4
    // = 2 and halves the point.
    const std::vector<Case> cases = {
        {catXRotate, 90, {1, -4, 2}},    {catYRotate, 90, {4, 2, -1}}, {catZRotate, 90, {-2, 1, 4}},
        {catZRotate, -180, {-1, -2, 4}}, {catSkew, 45, {3, 2, 4}},     {catPersp, 4, {0.5, 1, 2}},
    };
    for (const auto& [cat, value, expected] : cases) {
        Matrix m = Identity;
        cat(m, value);
        EXPECT_THAT(mapped({1, 2, 4}, m), isNear(expected.x, expected.y, expected.z));
    }
}

TEST(Matrices, LaterTransformActsLater) {
    Matrix m = Identity;
    catTrans(m, {1, 2, 3});
    catScale(m, {2, 3, 4});
    // The scaling also acts on the earlier move, so (1, 2, 3) becomes (2, 6, 12); in the other
    // order the last row would stay (1, 2, 3).
    EXPECT_EQ(m, (Matrix{{{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 4, 0}, {2, 6, 12, 1}}}));
}

TEST(Matrices, ProductIsSummedInExtendedPrecision) {
    const Matrix a = {{{0x1p60F, 1, -0x1p60F, 0}}};
    const Matrix b = {{{1}, {1}, {1}, {1}}};
    // The sum is 2^60 + 1 - 2^60. A double has 53 bits and would lose the 1, while the 64 bits of
    // the extended format hold it.
    EXPECT_EQ(catMatrix(a, b)[0][0], 1);
}

TEST(Vectors, OnlyOneOfLengthZeroHasNoDirection) {
    EXPECT_THAT(vNorm({3, 0, 4}).value(), isNear(0.6F, 0, 0.8F));
    // The square of 1e-30 is too small for a float, so a length summed in floats would come out as
    // zero.
    EXPECT_THAT(vNorm({0, 1e-30F, 0}).value(), isNear(0, 1, 0));
    EXPECT_EQ(vNorm({}), std::nullopt);
}

class Stack : public QuietToolTest {
protected:
    // Also checks that the packet is taken whole.
    static bool feed(MatrixStack& stack, int operations, const std::optional<Matrix>& m = {}) {
        base::Bytes bytes = encodePackets({matrixPacket(operations, m)});
        Stream source(bytes, StreamMode::Read);
        const bool taken = stack.getMTXPac(source, getPacketHeader(source).value());
        EXPECT_EQ(source.totBytes(), bytes.size());
        return taken;
    }
};

TEST_F(Stack, ConcatenatedMatrixActsFirstAndTheViewLast) {
    MatrixStack stack = initGetMTX(scaling(2), translation(0, 0, 100));
    ASSERT_TRUE(feed(stack, MatrixOp::Push | MatrixOp::Concatenate, translation(1, 0, 0)));
    // The origin moves to (1, 0, 0), is doubled by the matrix already on the stack, and gets the
    // view's 100 last.
    EXPECT_THAT(mapped({}, stack.getCurrMTX()), isNear(2, 0, 100));
    ASSERT_TRUE(feed(stack, MatrixOp::Load | MatrixOp::Concatenate, translation(0, 5, 0)));
    // Load wins over Concatenate: the scaling is gone and only the view is still applied.
    EXPECT_EQ(stack.getCurrMTX(), translation(0, 5, 100));
    ASSERT_TRUE(feed(stack, MatrixOp::Pop));
    EXPECT_THAT(mapped({1, 1, 1}, stack.getCurrMTX()), isNear(2, 2, 102));
}

TEST_F(Stack, BodyIsTakenEvenWhenItHasNoEffect) {
    MatrixStack stack = initGetMTX();
    // feed also compares the bytes taken, as a body left behind would be read as the next packet's
    // header.
    EXPECT_TRUE(feed(stack, MatrixOp::Push | MatrixOp::Load | MatrixOp::Pop, scaling(2)));
    EXPECT_TRUE(feed(stack, MatrixOp::Push, scaling(3)));
    EXPECT_EQ(stack.getMTXTop(), Identity);
}

TEST_F(Stack, EveryItemIsMultipliedAndTheBottomOneIsNeverPopped) {
    MatrixStack stack = initGetMTX();
    for (int i = 0; i < 25; ++i) {
        ASSERT_TRUE(feed(stack, MatrixOp::Push | MatrixOp::Concatenate, translation(1, 0, 0)));
    }
    stack.multiplyStackMatrices(scaling(2));
    // After 25 pushes the item at a given depth moves x by that depth. Doubled, it takes (0, 1, 0)
    // to (2 * depth, 2, 0), down to the bottom item at depth 0.
    for (int depth = 24; depth >= 0; --depth) {
        ASSERT_TRUE(feed(stack, MatrixOp::Pop));
        EXPECT_THAT(mapped({0, 1, 0}, stack.getMTXTop()), isNear(2.0F * depth, 2, 0));
    }
    EXPECT_FALSE(feed(stack, MatrixOp::Pop));
    EXPECT_EQ(messages(), "POP_MATRIX: Matrix stack empty!\n");
}

TEST_F(Stack, FlushLeavesOneIdentity) {
    MatrixStack stack = initGetMTX(scaling(2));
    ASSERT_TRUE(feed(stack, MatrixOp::Push));
    stack.flushMTX();
    EXPECT_EQ(stack.getMTXTop(), Identity);
    EXPECT_FALSE(feed(stack, MatrixOp::Pop));
}

} // namespace
} // namespace tools
