// A pool of equal items, carved out of counted blocks that are freed together.
#pragma once

#include <algorithm>
#include <span>

#include "tools/lib/support/error.h"
#include "tools/lib/support/object.h"
#include "tools/lib/support/tool.h"

namespace tools {

// Prints the line that the setting BLOCKMGR asks for, unless the run is ending in failure.
void reportBlockStatistics(std::size_t allocated, std::size_t free, std::size_t used);

template <typename Item> class BlockMgr final : public Object {
public:
    BlockMgr(int firstCount, int growCount) : firstCount_(firstCount), growCount_(growCount) {}

    ~BlockMgr() override {
        reportBlockStatistics(itemsAllocated_, leftInBlock_.size() + freeList_.size(),
                              itemsAllocated_ - leftInBlock_.size());
    }

    // The newest block is used up first, then the items given back, last one first.
    Item& getBlockItem() {
        if (leftInBlock_.empty() && !freeList_.empty()) {
            Item& item = *freeList_.back();
            freeList_.pop_back();
            return item;
        }
        if (leftInBlock_.empty()) {
            addBlock();
        }
        Item& item = leftInBlock_.front();
        leftInBlock_ = leftInBlock_.subspan(1);
        return item;
    }

    void freeBlockItem(Item& item) { freeList_.push_back(&item); }

private:
    using Block = ItemArray<Item>;

    void addBlock() {
        const int wanted = blockList_.empty() ? firstCount_ : growCount_;
        if (wanted < 1) {
            Error("blockMgr: no more items\n");
            ourExit(ExitCode::Fatal);
        }
        const std::size_t fitting = (currentTool().maxBlockSize - sizeof(Block)) / sizeof(Item);
        blockList_.push_back(newObjectIIV<Item>(std::clamp<std::size_t>(fitting, 1, wanted)));
        leftInBlock_ = blockList_.back()->items();
        itemsAllocated_ += leftInBlock_.size();
    }

    int firstCount_;
    int growCount_;
    std::size_t itemsAllocated_ = 0;
    std::span<Item> leftInBlock_;
    Buffer<Item*> freeList_;
    Buffer<Ref<Block>> blockList_;
};

template <typename Item> Ref<BlockMgr<Item>> newBlockMgr(int firstCount, int growCount) {
    return newObject<BlockMgr<Item>>(firstCount, growCount);
}

} // namespace tools
