#include "standins/pipeline/picture/scaled.h"

#include <cmath>

namespace standins {

ScaledPicture::ScaledPicture(Picture& source, Size size)
    : source_(source), size_(size), pixels_(source.size().width) {
    for (int x = 0; x < size.width; ++x) {
        columns_.push_back(footprint(x, source.size().width, size.width));
    }
}

// Each old pixel counts as far as it lies under the new one, which is taken to be at least as wide
// as an old one. That is the mean of the area in one direction and linear in the other.
ScaledPicture::Footprint ScaledPicture::footprint(int position, int oldLength, int newLength) {
    const double ratio = static_cast<double>(oldLength) / newLength;
    const double centre = (position + 0.5) * ratio;
    const double reach = std::max(ratio, 1.0) / 2;
    const double from = std::max(centre - reach, 0.0);
    const double to = std::min<double>(centre + reach, oldLength);

    Footprint result{.first = static_cast<int>(from)};
    for (int old = result.first; old < to; ++old) {
        const double overlap = std::min<double>(old + 1, to) - std::max<double>(old, from);
        result.weights.push_back(static_cast<float>(overlap / (to - from)));
    }
    return result;
}

const std::vector<Layer>& ScaledPicture::sourceLine(int y) {
    for (; linesRead_ <= y; ++linesRead_) {
        source_.readLine(pixels_);
        std::vector<Layer>& line = recent_[linesRead_ % 2];
        line.clear();
        for (const Footprint& column : columns_) {
            Layer sum;
            for (int x = column.first; const float weight : column.weights) {
                sum = sum + Layer::of(pixels_[x++]) * weight;
            }
            line.push_back(sum);
        }
    }
    return recent_[y % 2];
}

void ScaledPicture::readLine(std::span<Pixel> line) {
    const Footprint rows = footprint(y_++, source_.size().height, size_.height);
    std::vector<Layer> sums(line.size());
    for (int y = rows.first; const float weight : rows.weights) {
        std::ranges::transform(sums, sourceLine(y++), sums.begin(),
                               [weight](Layer sum, Layer more) { return sum + more * weight; });
    }
    std::ranges::transform(sums, line.begin(), &Layer::pixel);
}

} // namespace standins
