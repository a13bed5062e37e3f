/*
 * Checks the byte counters, the size limits, reference counting and the item pool. The counters
 * belong to the whole process, so tests compare them with values taken at their start instead of
 * fixed totals. A ToolScope sets the largest block for the length of a test, and exitCodeOf turns
 * a fatal error into a value.
 */
#include <gmock/gmock.h>

#include "tests/tools/support/tool_fixture.h"
#include "tools/lib/support/block_mgr.h"

namespace tools {
namespace {

using namespace testing_support;

using Memory = QuietToolTest;

TEST_F(Memory, CountsWhatIsHeldAndTheMostEverHeld) {
    const std::int64_t before = byteCnt();
    const std::int64_t record = highCnt() + 600;
    void* const empty = getBytes(0);
    EXPECT_EQ(byteCnt(), before);
    {
        // The size is chosen so that the total lands exactly on record, 600 above the former peak,
        // however much was held before.
        const Buffer<char> buffer(static_cast<std::size_t>(record - before));
        EXPECT_EQ(byteCnt(), record);
    }
    freeBytes(empty);
    EXPECT_EQ(byteCnt(), before);
    EXPECT_EQ(highCnt(), record);
}

TEST_F(Memory, BlockAboveTheToolsMaximumEndsTheRun) {
    const ToolScope tool({.maxBlockSize = 65'500});
    freeBytes(getLBytes(65'500));
    EXPECT_EQ(exitCodeOf([] { getLBytes(65'501); }), 1);
    EXPECT_EQ(messages(), "getLBytes: 65501 byte buffer exceeds 65500 byte maximum!\n");
    // 65,500 chars alone would just fit; the object's own bytes take it over the limit.
    EXPECT_EQ(exitCodeOf([] { newObjectIIV<char>(65'500); }), 1);
    EXPECT_THAT(messages(), ::testing::MatchesRegex("newObjectIIV: .* byte object exceeds .*"));
}

TEST_F(Memory, SizeThatNoHeapHasEndsTheRun) {
    // The second line of the message expects 0 bytes, so whatever ran earlier in this process must
    // have freed its blocks.
    EXPECT_EQ(exitCodeOf([] { getBytes(SIZE_MAX); }), 1);
    EXPECT_EQ(messages(), "getBytes: error allocating 18446744073709551615 byte buffer\n"
                          "getBytes: 0 bytes are currently allocated\n");
}

TEST_F(Memory, ObjectLivesUntilItsLastReferenceGoes) {
    const std::int64_t before = byteCnt();
    Ref<ItemArray<int>> first = newObjectIIV<int>(3);
    first->items()[2] = 7;
    Ref<Object> second = first;
    EXPECT_EQ(first->refCount(), 2);
    first = nullptr;
    EXPECT_GT(byteCnt(), before);
    second = nullptr;
    EXPECT_EQ(byteCnt(), before);
    EXPECT_EQ(messages(), "");
}

TEST_F(Memory, PoolUsesItsBlockThenWhatWasGivenBackThenANewBlock) {
    const auto pool = newBlockMgr<int>(3, 3);
    int& a = pool->getBlockItem();
    int& b = pool->getBlockItem();
    pool->freeBlockItem(a);
    pool->freeBlockItem(b);
    const std::int64_t oneBlock = byteCnt();
    // The third item of the block, right behind b, goes out before those given back. Then the last
    // one returned comes first: b, then a. Only the sixth request needs another block.
    EXPECT_EQ(&pool->getBlockItem(), &b + 1);
    EXPECT_EQ(&pool->getBlockItem(), &b);
    EXPECT_EQ(&pool->getBlockItem(), &a);
    EXPECT_EQ(byteCnt(), oneBlock);
    pool->getBlockItem();
    EXPECT_GT(byteCnt(), oneBlock);
}

TEST_F(Memory, PoolPrintsItsStatisticsWhenAsked) {
    setenv("BLOCKMGR", "stdout", 1);
    const auto takeTwelveGiveThree = [] {
        const auto pool = newBlockMgr<int>(10, 10);
        std::array<int*, 12> items{};
        std::ranges::generate(items, [&] { return &pool->getBlockItem(); });
        for (int* item : std::span(items).first(3)) {
            pool->freeBlockItem(*item);
        }
    };
    // Twelve items need two blocks of ten, hence 20. Free is 20 - 12 + 3 = 11, and used stays at
    // 12 although three were given back.
    EXPECT_EQ(outputOf(takeTwelveGiveThree), "BlockMgr: items allocated 20, free 11, used 12\n");
}

TEST_F(Memory, PoolCutsItsBlocksToTheMaximumAndEndsTheRunWithoutAny) {
    const ToolScope tool({.maxBlockSize = 1000});
    // 5000 ints exceed 1000 bytes, yet the pool still delivers from a smaller block.
    EXPECT_EQ(exitCodeOf([] { newBlockMgr<int>(5000, 0)->getBlockItem(); }), std::nullopt);
    EXPECT_EQ(exitCodeOf([] { newBlockMgr<int>(0, 10)->getBlockItem(); }), 1);
    EXPECT_EQ(messages(), "blockMgr: no more items\n");
}

} // namespace
} // namespace tools
