/*
 * Applies matrix packets to a linked stack and caches the product of its top and the view matrix.
 * Items come from a block manager and are chained through below, whose null marks the bottom one.
 * A packet is worked through in a fixed order: push, body, pop, and then the cached product.
 */
#include "tools/lib/geometry/matrix_stack.h"

namespace tools {
namespace {

constexpr int ItemsPerBlock = 10;

bool asks(const PacketHeader& header, unsigned operations) {
    return (header.tag.minor & operations) != 0;
}

} // namespace

MatrixStack::MatrixStack(const Matrix& model, const Matrix& view)
    : items_(newBlockMgr<Item>(ItemsPerBlock, ItemsPerBlock)), view_(view) {
    push(model);
    updateCurrMTX();
}

bool MatrixStack::getMTXPac(Stream& source, const PacketHeader& header) {
    if (asks(header, MatrixOp::Push)) {
        // The top is duplicated before the body is taken, so a load or concatenation in the same
        // packet changes the copy and leaves the old matrix for a later pop.
        push(top_->matrix);
    }
    if (!takeBody(source, header)) {
        return false;
    }
    if (asks(header, MatrixOp::Pop)) {
        // Popping the last item would leave top_ null, and the other methods dereference it
        // without a test.
        if (top_->below == nullptr) {
            Error("POP_MATRIX: Matrix stack empty!\n");
            return false;
        }
        pop();
    }
    updateCurrMTX();
    return true;
}

bool MatrixStack::takeBody(Stream& source, const PacketHeader& header) {
    if (!asks(header, MatrixOp::Load | MatrixOp::Concatenate)) {
        return source.skipItem(static_cast<std::size_t>(header.numBytes));
    }
    const auto body = source.nextFetchItem(MatrixSize);
    if (!body) {
        return false;
    }
    const Matrix m = decodeMatrix(*body);
    source.consume(MatrixSize);
    // A concatenated matrix acts before those already on the stack.
    top_->matrix = asks(header, MatrixOp::Load) ? m : catMatrix(m, top_->matrix);
    return true;
}

void MatrixStack::flushMTX() {
    while (top_->below != nullptr) {
        pop();
    }
    setIdentity(top_->matrix);
}

void MatrixStack::multiplyStackMatrices(const Matrix& m) {
    // Every level is multiplied, not just the top, so the change still holds after later pops.
    for (Item* item = top_; item != nullptr; item = item->below) {
        item->matrix = catMatrix(item->matrix, m);
    }
}

void MatrixStack::updateViewMTX(const Matrix& view) {
    view_ = view;
    updateCurrMTX();
}

void MatrixStack::updateCurrMTX() { current_ = catMatrix(top_->matrix, view_); }

void MatrixStack::push(const Matrix& m) {
    Item& item = items_->getBlockItem();
    item = {m, top_};
    top_ = &item;
}

// top_ has already moved to the item below when the old one is given back, so it never points at a
// freed item.
void MatrixStack::pop() { items_->freeBlockItem(*std::exchange(top_, top_->below)); }

} // namespace tools
