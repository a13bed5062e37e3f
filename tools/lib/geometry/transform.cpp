#include "tools/lib/geometry/transform.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tools {
namespace {

// A product of two floats is exact in double precision, so a result is rounded about once.
using Row = std::array<double, 4>;
using WideMatrix = std::array<Row, 4>;

WideMatrix widened(const Matrix& m) {
    WideMatrix wide{};
    for (std::size_t row = 0; row < 4; ++row) {
        std::ranges::copy(m[row], wide[row].begin());
    }
    return wide;
}

double productUnlessZero(double a, double b) { return a == 0 || b == 0 ? 0 : a * b; }

// (x, y, z) times the first three rows, plus the last row.
template <typename Times>
Row apply(const WideMatrix& m, double x, double y, double z, Times times) {
    const auto column = [&](std::size_t c) {
        return times(x, m[0][c]) + times(y, m[1][c]) + times(z, m[2][c]) + m[3][c];
    };
    return {column(0), column(1), column(2), column(3)};
}

// Multiplying is quicker than testing for zeros, and differs only where it yields a NaN.
inline Row transformed(const WideMatrix& m, double x, double y, double z) {
    const Row r = apply(m, x, y, z, std::multiplies<>());
    if (std::isunordered(r[0], r[1]) || std::isunordered(r[2], r[3])) [[unlikely]] {
        return apply(m, x, y, z, productUnlessZero);
    }
    return r;
}

class Vertex {
public:
    explicit Vertex(base::ByteSpan bytes) : bytes_(bytes) {}

    float get(std::size_t element) const { return base::load<float>(at(element)); }
    void set(std::size_t element, double value) {
        base::store(at(element), static_cast<float>(value));
    }

private:
    std::span<std::uint8_t, sizeof(float)> at(std::size_t element) const {
        return bytes_.subspan(element * sizeof(float)).first<sizeof(float)>();
    }

    base::ByteSpan bytes_;
};

template <typename Work> void forEachVertex(VertList& list, Work work) {
    const std::size_t size = static_cast<std::size_t>(list.numVars) * sizeof(float);
    for (base::ByteSpan rest = list.data; !rest.empty(); rest = rest.subspan(size)) {
        work(Vertex(rest.first(size)));
    }
}

void transformPositions(VertList& list, const WideMatrix& m) {
    forEachVertex(list, [&](Vertex v) {
        auto [x, y, z, w] = transformed(m, v.get(Element::X), v.get(Element::Y), v.get(Element::Z));
        if (w != 1 && w != 0) {
            x /= w;
            y /= w;
            z /= w;
        }
        v.set(Element::X, x);
        v.set(Element::Y, y);
        v.set(Element::Z, z);
    });
}

void transformNormals(VertList& list, WideMatrix m) {
    m[3] = {};
    forEachVertex(list, [&](Vertex v) {
        const Row n = transformed(m, v.get(Element::NormalX), v.get(Element::NormalY),
                                  v.get(Element::NormalZ));
        v.set(Element::NormalX, n[0]);
        v.set(Element::NormalY, n[1]);
        v.set(Element::NormalZ, n[2]);
    });
}

} // namespace

void xform3D(VertList& list, const Matrix& m, Normals normals) {
    const WideMatrix wide = widened(m);
    transformPositions(list, wide);
    if (normals == Normals::Transform && list.hasNormals()) {
        transformNormals(list, wide);
    }
}

void xform2D(VertList& list, const Matrix& m) {
    const WideMatrix wide = widened(m);
    forEachVertex(list, [&, z = list.zPlane](Vertex v) {
        const Row p = transformed(wide, v.get(Element::X), v.get(Element::Y), z);
        v.set(Element::X, p[0]);
        v.set(Element::Y, p[1]);
    });
    list.zPlane += m[3][2];
}

} // namespace tools
