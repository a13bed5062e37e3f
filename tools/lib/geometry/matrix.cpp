/*
 * Builds each elementary transform as an identity with a few elements replaced, and multiplies it
 * onto the right of the caller's matrix. The three rotations share one function and differ only in
 * the axes they name. Matrices go to and from bytes row by row, sixteen floats in all.
 */
#include "tools/lib/geometry/matrix.h"

#include <cmath>

#include "tools/lib/packet/packet.h"

namespace tools {
namespace {

constexpr std::size_t X = 0;
constexpr std::size_t Y = 1;
constexpr std::size_t Z = 2;
constexpr std::size_t W = 3;

// Rotations have pi / 180 in single precision, and the skew has pi to eight digits.
constexpr double RotationRadiansPerDegree = 0.0174532924F;
constexpr double SkewRadiansPerDegree = 3.1415926 / 180;

// Turns one axis towards another.
void catRotate(Matrix& m, std::size_t from, std::size_t towards, float angle) {
    const double radians = angle * RotationRadiansPerDegree;
    const auto c = static_cast<float>(std::cos(radians));
    const auto s = static_cast<float>(std::sin(radians));
    Matrix rotation = Identity;
    rotation[from][from] = c;
    // A positive angle carries the first axis to the second: at 90 degrees the row of from becomes
    // about the unit vector along towards, and the row of towards becomes about minus from.
    rotation[from][towards] = s;
    rotation[towards][from] = -s;
    rotation[towards][towards] = c;
    m = catMatrix(m, rotation);
}

} // namespace

Matrix catMatrix(const Matrix& a, const Matrix& b) {
    Matrix product{};
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            // The sum is kept in long double, so that an element is rounded to float once and not
            // after every product.
            long double sum = 0;
            for (std::size_t k = 0; k < 4; ++k) {
                sum += static_cast<long double>(a[row][k]) * b[k][column];
            }
            product[row][column] = static_cast<float>(sum);
        }
    }
    return product;
}

void catTrans(Matrix& m, Vector offset) {
    Matrix translation = Identity;
    translation[W] = {offset.x, offset.y, offset.z, 1};
    m = catMatrix(m, translation);
}

void catScale(Matrix& m, Vector factors) {
    Matrix scaling = Identity;
    scaling[X][X] = factors.x;
    scaling[Y][Y] = factors.y;
    scaling[Z][Z] = factors.z;
    m = catMatrix(m, scaling);
}

void catPersp(Matrix& m, float distance) {
    Matrix perspective = Identity;
    // A point that comes in with w = 1 leaves with w = 1 + z / distance. For distance 4, a point
    // at z = 4 gets w = 2, and the division in xform3D then halves it.
    perspective[Z][W] = 1 / distance;
    m = catMatrix(m, perspective);
}

void catXRotate(Matrix& m, float angle) { catRotate(m, Y, Z, angle); }

// The axes go round as Y to Z, Z to X, X to Y; naming X first here would reverse the sense of this
// rotation.
void catYRotate(Matrix& m, float angle) { catRotate(m, Z, X, angle); }

void catZRotate(Matrix& m, float angle) { catRotate(m, X, Y, angle); }

void catSkew(Matrix& m, float angle) {
    Matrix skew = Identity;
    // The y row gains an x part, so x grows by y times the tangent: at 45 degrees (0, 2) moves to
    // about (2, 2).
    skew[Y][X] = static_cast<float>(std::tan(angle * SkewRadiansPerDegree));
    m = catMatrix(m, skew);
}

Matrix decodeMatrix(base::ByteView bytes) {
    base::ByteReader reader(bytes);
    Matrix m{};
    for (auto& row : m) {
        for (float& element : row) {
            element = reader.f32();
        }
    }
    return m;
}

base::Bytes encodeMatrix(const Matrix& m) {
    base::ByteWriter writer;
    for (const auto& row : m) {
        for (const float element : row) {
            writer.f32(element);
        }
    }
    return writer.bytes();
}

bool putMatrixPac(Stream& stream, const std::optional<Matrix>& m, int minor, int value) {
    return putPacket(stream, makeTag(Major::Matrix, minor, value),
                     m ? encodeMatrix(*m) : base::Bytes());
}

} // namespace tools
