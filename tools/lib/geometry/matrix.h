// 4 x 4 matrices. Points are row vectors multiplied from the left, so the translation lies in the
// last row and the perspective terms in the last column.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/base/bytes.h"
#include "tools/lib/geometry/vector.h"
#include "tools/lib/packet/stream.h"

namespace tools {

using Matrix = std::array<std::array<float, 4>, 4>; // [row][column]

inline constexpr Matrix Identity = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

constexpr void setIdentity(Matrix& m) { m = Identity; }
constexpr bool isIdentity(const Matrix& m) { return m == Identity; }

// The product a * b: the transform a, and then b.
[[nodiscard]] Matrix catMatrix(const Matrix& a, const Matrix& b);

// Each adds a transform that acts after those already in m. Angles are in degrees.
void catTrans(Matrix& m, Vector offset);
void catScale(Matrix& m, Vector factors);
void catPersp(Matrix& m, float distance);
void catXRotate(Matrix& m, float angle);
void catYRotate(Matrix& m, float angle);
void catZRotate(Matrix& m, float angle);
void catSkew(Matrix& m, float angle);

// --- In files

inline constexpr std::size_t MatrixSize = 64;

// The bits of a matrix packet's minor type, in the order in which they take effect.
struct MatrixOp {
    static constexpr std::uint8_t Push = 1;
    static constexpr std::uint8_t Load = 2;
    static constexpr std::uint8_t Concatenate = 4; // ignored beside Load
    static constexpr std::uint8_t Pop = 8;
};

Matrix decodeMatrix(base::ByteView bytes);
base::Bytes encodeMatrix(const Matrix& m);

// Without a matrix the packet has no body.
[[nodiscard]] bool putMatrixPac(Stream& stream, const std::optional<Matrix>& m, int minor,
                                int value);

} // namespace tools
