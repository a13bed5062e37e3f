/*
 * Fits a smooth curve through the points and sets frames at equal distances along it. Spline holds
 * a cubic for each chord and coordinate, with the summed chord lengths as parameter. Equal steps
 * of that parameter are not equal distances, so BuildSegmentsAndResample first measures the curve
 * as a polyline and then looks up each frame's place in the lengths. Neighbouring points must
 * differ, as the chords are divisors. The intermediate roundings to Single and Real48 are part of
 * the result: moving one can shift the frames.
 */
#include "apps/sequor/paths/spline.h"

#include <algorithm>
#include <cmath>

namespace sequor {
namespace {

constexpr int MaxSubSamples = 5000;

using Point = Triple<Real48>;

std::vector<float> ComputeChords(std::span<const Vector> points) {
    std::vector<float> chords;
    for (std::size_t i = 1; i < points.size(); ++i) {
        chords.push_back(Single(Distance(points[i - 1], points[i])));
    }
    return chords;
}

// One equation of the tridiagonal system whose unknowns are the tangents at the points.
struct Equation {
    float Below = 0;
    float Diagonal = 0;
    float Above = 0;
    float Rhs = 0;
};

// The curvature is continuous at the inner points and zero at both ends.
std::vector<Equation> TangentSystem(std::span<const float> values, std::span<const float> chords) {
    const auto rise = [&](std::size_t i) { return Extended{values[i + 1]} - values[i]; };
    const std::size_t last = chords.size() - 1;

    // Zero curvature at the start means 2 * T0 + T1 = 3 * rise / chord; the row is half of that,
    // which makes its diagonal 1.
    std::vector<Equation> system{{0, 1, 0.5F, Single(3 / (2.0L * chords[0]) * rise(0))}};
    for (std::size_t i = 1; i <= last; ++i) {
        const Extended before = chords[i - 1];
        const Extended after = chords[i];
        // The weights go crosswise: each rise is multiplied by the square of the other chord. For
        // the values 0, 1, 3 and chords of 1 the row reads T0 + 4 * T1 + T2 = 3 * (2 + 1) = 9.
        const Extended weighted = before * before * rise(i) + after * after * rise(i - 1);
        system.push_back({chords[i], Single(2 * (after + before)), chords[i - 1],
                          Single(3 * weighted / (after * before))});
    }
    system.push_back({2, 4, 0, Single(6.0L / chords[last] * rise(last))});
    return system;
}

// Clears the row's entry below the diagonal and makes its diagonal 1.
Equation Eliminate(const Equation& row, const Equation& previous) {
    // Scales the row until its entry below equals the previous diagonal, so that subtracting the
    // previous row clears it. After a first row of 1 and 0.5, the row 1, 4, 1 has the factor 1 and
    // the pivot 3.5. Below must not be zero; it is a chord length or the 2 of the last row.
    const Extended factor = Real48(Extended{previous.Diagonal} / row.Below);
    const Extended pivot = Single(factor * row.Diagonal - previous.Above);
    return {0, 1, Single(Single(factor * row.Above) / pivot),
            Single(Single(factor * row.Rhs - previous.Rhs) / pivot)};
}

std::vector<float> SolveTangents(std::vector<Equation> system) {
    for (std::size_t i = 1; i < system.size(); ++i) {
        system[i] = Eliminate(system[i], system[i - 1]);
    }
    // The extra zero at the end lets the last row, which has nothing above the diagonal, be solved
    // like the others.
    std::vector<float> tangents(system.size() + 1);
    // Runs backwards, because each tangent needs the one after it.
    for (std::size_t i = system.size(); i-- > 0;) {
        const Equation& row = system[i];
        tangents[i] = Single((row.Rhs - Extended{row.Above} * tangents[i + 1]) / row.Diagonal);
    }
    return tangents;
}

struct Cubic {
    float A0 = 0;
    float A1 = 0;
    float A2 = 0;
    float A3 = 0;

    Extended operator()(Extended d) const { return A0 + A1 * d + A2 * d * d + A3 * d * d * d; }
};

// One coordinate of the curve: a cubic for each chord.
std::vector<Cubic> BuildSegments(std::span<const float> values, std::span<const float> chords) {
    const std::vector<float> tangents = SolveTangents(TangentSystem(values, chords));
    std::vector<Cubic> segments;
    for (std::size_t i = 0; i < chords.size(); ++i) {
        const Extended h = chords[i];
        const Extended rise = Extended{values[i + 1]} - values[i];
        const Extended from = tangents[i];
        const Extended to = tangents[i + 1];
        // Chosen so that the cubic meets both values and both tangents. With h = 2, a rise of 4
        // and tangents of 2, A2 is 3 - 3 = 0 and A3 is -1 + 1 = 0, a straight line.
        segments.push_back({values[i], tangents[i],
                            Single(3 / (h * h) * rise - 1 / h * (2 * from + to)),
                            Single(-2 / (h * h * h) * rise + 1 / (h * h) * (from + to))});
    }
    return segments;
}

class Spline {
public:
    explicit Spline(std::span<const Vector> points) {
        const std::vector<float> chords = ComputeChords(points);
        for (const float chord : chords) {
            chordSums_.push_back(Single(Extended{chordSums_.back()} + chord));
        }
        // All three coordinates use the same chords, so one parameter serves them together.
        for (const Axis axis : Axes) {
            std::vector<float> values;
            for (const Vector& point : points) {
                values.push_back(point[axis]);
            }
            segments_[axis] = BuildSegments(values, chords);
        }
    }

    // The point after `step` of `steps` equal steps of the parameter.
    Point At(Extended step, int steps) const {
        return EvaluateSpline(Real48(step * chordSums_.back() / steps));
    }

private:
    Point EvaluateSpline(Extended t) const {
        // Rounding may carry the parameter just past the end of the last cubic.
        t = std::min(t, Extended{chordSums_.back()});
        // Without the first and last sums the search can only end at an existing segment. For the
        // sums 0, 3, 7, 12 it looks through 3 and 7: 3 gives segment 0, 5 gives 1 and 12 gives 2.
        const auto inner = std::span(chordSums_).subspan(1, chordSums_.size() - 2);
        const auto segment = std::ranges::lower_bound(inner, t) - inner.begin();
        const Extended d = Real48(t - chordSums_[segment]);
        return {segments_[X][segment](d), segments_[Y][segment](d), segments_[Z][segment](d)};
    }

    std::vector<float> chordSums_{0}; // the parameter at each point
    Triple<std::vector<Cubic>> segments_;
};

Real48 SplineChord(const Point& from, const Point& to) { return Distance(from, to); }

// The length of a polyline of `steps` pieces on the curve, up to each of its corners.
std::vector<float> ArcSamples(const Spline& spline, int steps) {
    // The entry at index n is the length after n steps, which the lookup by FractionalIndex relies
    // on.
    std::vector<float> lengths{0};
    Point from = spline.At(0, steps);
    for (int step = 1; step <= steps; ++step) {
        const Point to = spline.At(step, steps);
        lengths.push_back(Single(lengths.back() + SplineChord(from, to)));
        from = to;
    }
    return lengths;
}

// Cuts each interval into ever more pieces, until the polyline grows by less than a unit.
std::vector<float> RefinedArcSamples(const Spline& spline, int intervals) {
    std::vector<float> lengths{0};
    // For 100 frames the polylines have 99, 198, 297 pieces and so on, up to 4950. If the length
    // has not settled by then, the last measurement is used.
    for (int steps = intervals; steps <= MaxSubSamples; steps += intervals) {
        const Extended before = lengths.back();
        lengths = ArcSamples(spline, steps);
        if (lengths.back() - before < 1) {
            break;
        }
    }
    return lengths;
}

} // namespace

// Takes two frames or more, since it divides by the number of intervals; GeneratePath answers a
// single frame itself.
std::vector<Vector> BuildSegmentsAndResample(std::span<const Vector> points, int frameCount) {
    const Spline spline(points);
    const int intervals = frameCount - 1;
    const std::vector<float> lengths = RefinedArcSamples(spline, intervals);
    // Must be the count with which the lengths were measured, or a place among them would mean
    // another point of the curve.
    const int steps = static_cast<int>(lengths.size()) - 1;
    const Extended spacing = Extended{lengths.back()} / intervals;

    std::vector<Vector> positions;
    for (int frame = 0; frame < frameCount; ++frame) {
        // A curve of length 300 in 4 frames is looked up at 0, 100, 200 and 300. The step found is
        // usually a fraction, which At accepts.
        const Point point = spline.At(FractionalIndex(lengths, Single(frame * spacing)), steps);
        positions.push_back(MakeVector([&](Axis axis) { return point[axis]; }));
    }
    return positions;
}

} // namespace sequor
