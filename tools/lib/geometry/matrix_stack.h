// The stack that the matrix packets of a file work on. Its top and then the view matrix make the
// current matrix, by which vertex lists are transformed.
#pragma once

#include "tools/lib/geometry/matrix.h"
#include "tools/lib/packet/packet.h"
#include "tools/lib/support/block_mgr.h"

namespace tools {

class MatrixStack {
public:
    MatrixStack(const Matrix& model, const Matrix& view);
    MatrixStack(const MatrixStack&) = delete;
    MatrixStack& operator=(const MatrixStack&) = delete;

    // Takes the body of a matrix packet and does what its minor type says.
    [[nodiscard]] bool getMTXPac(Stream& source, const PacketHeader& header);

    // Back to one item, the identity. These two leave the current matrix to updateCurrMTX.
    void flushMTX();
    void multiplyStackMatrices(const Matrix& m);

    void updateViewMTX(const Matrix& view);
    void updateCurrMTX();

    const Matrix& getCurrMTX() const { return current_; }
    const Matrix& getMTXTop() const { return top_->matrix; }

private:
    struct Item {
        Matrix matrix{};
        Item* below = nullptr;
    };

    void push(const Matrix& m);
    void pop();
    bool takeBody(Stream& source, const PacketHeader& header);

    Ref<BlockMgr<Item>> items_;
    Item* top_ = nullptr;
    Matrix view_;
    Matrix current_{};
};

// The model matrix is the bottom item, which is never popped.
inline MatrixStack initGetMTX(const Matrix& model = Identity, const Matrix& view = Identity) {
    return {model, view};
}

} // namespace tools
