/*
 * Multiplies each vertex of a float list by a matrix and writes the result over it. The matrix is
 * split once into rows of two double pairs, and a vertex becomes the sum of those rows scaled by
 * its x, y and z. That quick sum is tried first; a slower one that skips zero factors replaces it
 * when a NaN may have appeared.
 */
#include "tools/lib/geometry/transform.h"

#include <cmath>

namespace tools {
namespace {

// Two numbers that the processor works on at once. A product of two floats is exact in double
// precision, so a result is as good as rounded once.
using Pair = double __attribute__((vector_size(2 * sizeof(double))));

struct Row {
    Pair xy{};
    Pair zw{};

    double x() const { return xy[0]; }
    double y() const { return xy[1]; }
    double z() const { return zw[0]; }
    double w() const { return zw[1]; }

    // Also true of some rows that hold infinities.
    bool mayHoldNan() const {
        // A NaN in any of the four values survives the addition, so testing two sums covers them
        // all. Infinities of opposite sign in x and z also add up to a NaN, which costs only a
        // needless slow pass.
        const Pair sum = xy + zw;
        return std::isunordered(sum[0], sum[1]);
    }
};

Row operator+(const Row& a, const Row& b) { return {a.xy + b.xy, a.zw + b.zw}; }
Row operator*(double s, const Row& a) { return {s * a.xy, s * a.zw}; }
Row operator/(const Row& a, double s) { return {a.xy / s, a.zw / s}; }

Row timesUnlessZero(double s, const Row& a) {
    // Zero times infinity would be NaN. Taking it as zero keeps an infinite x with the row (1, 0,
    // 0, 0) from spoiling y, z and w.
    const auto times = [s](double factor) { return s == 0 || factor == 0 ? 0 : s * factor; };
    return {Pair{times(a.x()), times(a.y())}, Pair{times(a.z()), times(a.w())}};
}

// A matrix by what its rows are: where the three axes and the origin go.
struct Mapping {
    Row xAxis;
    Row yAxis;
    Row zAxis;
    Row origin;

    // Multiplying is quicker than testing for zeros, and differs only where it yields a NaN.
    [[gnu::always_inline]] Row operator()(double x, double y, double z) const {
        const Row r = x * xAxis + y * yAxis + z * zAxis + origin;
        return r.mayHoldNan() ? skippingZeros(x, y, z) : r;
    }

    [[gnu::cold]] Row skippingZeros(double x, double y, double z) const {
        return timesUnlessZero(x, xAxis) + timesUnlessZero(y, yAxis) + timesUnlessZero(z, zAxis) +
               origin;
    }
};

Row rowOf(const std::array<float, 4>& r) { return {Pair{r[0], r[1]}, Pair{r[2], r[3]}}; }

Mapping forPoints(const Matrix& m) { return {rowOf(m[0]), rowOf(m[1]), rowOf(m[2]), rowOf(m[3])}; }
// The origin is left at zero, so the translation in the last row has no effect on directions.
Mapping forDirections(const Matrix& m) { return {rowOf(m[0]), rowOf(m[1]), rowOf(m[2])}; }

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
    // The rest must come out exactly empty, so the data has to be a whole number of vertices:
    // three of 6 floats are 72 bytes, taken 24 at a time.
    for (base::ByteSpan rest = list.data; !rest.empty(); rest = rest.subspan(size)) {
        work(Vertex(rest.first(size)));
    }
}

} // namespace

void xform3D(VertList& list, const Matrix& m, Normals normals) {
    forEachVertex(list, [map = forPoints(m)](Vertex v) {
        // All three coordinates are read before any is written, since each result depends on all
        // of them.
        Row p = map(v.get(Element::X), v.get(Element::Y), v.get(Element::Z));
        // A w of 1 needs no division, and a w of 0 is left undivided. With w = 2, (4, 6, 8)
        // becomes (2, 3, 4).
        if (p.w() != 1 && p.w() != 0) [[unlikely]] {
            p = p / p.w();
        }
        v.set(Element::X, p.x());
        v.set(Element::Y, p.y());
        v.set(Element::Z, p.z());
    });
    // A list with z can still lack normals: 5 elements reach Z at index 4, but not NormalZ at
    // index 5.
    if (normals == Normals::Keep || !list.hasNormals()) {
        return;
    }
    forEachVertex(list, [map = forDirections(m)](Vertex v) {
        const Row n =
            map(v.get(Element::NormalX), v.get(Element::NormalY), v.get(Element::NormalZ));
        v.set(Element::NormalX, n.x());
        v.set(Element::NormalY, n.y());
        v.set(Element::NormalZ, n.z());
    });
}

void xform2D(VertList& list, const Matrix& m) {
    // The depth is captured before zPlane moves below, so every vertex uses the old one. It stands
    // in for the missing z, and lets the matrix's z row still shift x and y.
    forEachVertex(list, [map = forPoints(m), z = list.zPlane](Vertex v) {
        const Row p = map(v.get(Element::X), v.get(Element::Y), z);
        v.set(Element::X, p.x());
        v.set(Element::Y, p.y());
    });
    list.zPlane += m[3][2];
}

} // namespace tools
