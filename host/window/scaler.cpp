/*
 * Scales a picture to a given size and redoes only what a change touches. update() finds the band
 * of source lines that changed, widens those into widened_, then blends pairs of widened lines
 * into each result line that depends on them. Both axes use the taps made by tapsFor(), and shown_
 * keeps the last picture for the next comparison. line() needs an update() before it, which sets
 * the sizes.
 */
#include "host/window/scaler.h"

#include <algorithm>

namespace host {
namespace {

using base::Rgb;

constexpr int WholeWeight = 256;

Rgb mix(Rgb first, Rgb second, int weightOfSecond) {
    const auto channel = [&](int a, int b) {
        return static_cast<std::uint8_t>(a + (b - a) * weightOfSecond / WholeWeight);
    };
    return {channel(first.red, second.red), channel(first.green, second.green),
            channel(first.blue, second.blue)};
}

auto lineOf(auto& pixels, int width, int y) { return std::span(pixels).subspan(y * width, width); }

// Trims equal lines from both ends, so unchanged lines between two changes stay in the band, and
// equal pictures give an empty one. Both pictures must have the same size.
Band changedLines(const machine::Picture& before, const machine::Picture& now) {
    const auto same = [&](int y) {
        return std::ranges::equal(lineOf(before.pixels, now.width, y),
                                  lineOf(now.pixels, now.width, y));
    };
    Band band{0, now.height};
    while (!band.empty() && same(band.first)) {
        ++band.first;
    }
    while (!band.empty() && same(band.end - 1)) {
        --band.end;
    }
    return band;
}

} // namespace

machine::Place Frame::placeOf(int x, int y) const {
    const auto share = [](int offset, int length) {
        // The last pixel gives exactly 1: in a width of 640, offset 639 is divided by 639. A
        // length of 1 would otherwise divide by zero.
        const auto last = static_cast<float>(std::max(length - 1, 1));
        return std::clamp(static_cast<float>(offset) / last, 0.0F, 1.0F);
    };
    return {share(x - left, size.width), share(y - top, size.height)};
}

Frame frameFor(machine::VideoMode mode, Size window) {
    const Size shape = mode.isText() ? Size{mode.width, mode.height} : Size{4, 3};
    // In a window of 1000 by 600, a 4:3 picture gets min(1000, 800) by min(600, 750), so 800 by
    // 600 with 100 pixels free on the left.
    const Size size{std::min(window.width, window.height * shape.width / shape.height),
                    std::min(window.height, window.width * shape.height / shape.width)};
    return {(window.width - size.width) / 2, (window.height - size.height) / 2, size};
}

Band Scaler::update(machine::Picture picture, Size size) {
    const Size source{picture.width, picture.height};
    const bool resized = size != size_ || source != Size{shown_.width, shown_.height};
    if (resized) {
        resize(source, size);
    }
    // A new size changes the layout of the buffers, so nothing in them can be kept.
    const Band changed = resized ? Band{0, source.height} : changedLines(shown_, picture);
    for (int y = changed.first; y < changed.end; ++y) {
        widen(picture, y);
    }
    shown_ = std::move(picture);

    // Starts out empty, and stays so when nothing has changed.
    Band redone{size.height, 0};
    for (int y = 0; y < size.height && !changed.empty(); ++y) {
        if (down_[y].second >= changed.first && down_[y].first < changed.end) {
            heighten(y);
            redone = {std::min(redone.first, y), y + 1};
        }
    }
    return redone;
}

std::span<const Rgb> Scaler::line(int y) const { return lineOf(result_, size_.width, y); }

// Lengths are in units of which a source pixel has resultLength and a result pixel sourceLength.
std::vector<Scaler::Tap> Scaler::tapsFor(int sourceLength, int resultLength) {
    std::vector<Tap> taps;
    for (int pixel = 0; pixel < resultLength; ++pixel) {
        const int first = pixel * sourceLength / resultLength;
        // The part of the result pixel that lies past its first source pixel. From 2 pixels to 3,
        // the middle one covers units 2 to 4 with the border at 3, so the overhang is 1 and the
        // weight 1 * 256 / 2 = 128, an even blend. An overhang above 0 also means that first + 1
        // is still inside the source.
        const int overhang = std::max((pixel + 1) * sourceLength - (first + 1) * resultLength, 0);
        taps.push_back(
            {first, overhang > 0 ? first + 1 : first, overhang * WholeWeight / sourceLength});
    }
    return taps;
}

void Scaler::resize(Size source, Size result) {
    size_ = result;
    across_ = tapsFor(source.width, result.width);
    down_ = tapsFor(source.height, result.height);
    widened_.resize(result.width * source.height);
    result_.resize(result.width * result.height);
}

void Scaler::widen(const machine::Picture& picture, int y) {
    const auto source = lineOf(picture.pixels, picture.width, y);
    std::ranges::transform(across_, lineOf(widened_, size_.width, y).begin(), [&](Tap tap) {
        return tap.weightOfSecond == 0
                   ? source[tap.first]
                   : mix(source[tap.first], source[tap.second], tap.weightOfSecond);
    });
}

void Scaler::heighten(int y) {
    const Tap tap = down_[y];
    const auto upper = lineOf(widened_, size_.width, tap.first);
    const auto lower = lineOf(widened_, size_.width, tap.second);
    const auto result = lineOf(result_, size_.width, y).begin();
    if (tap.weightOfSecond == 0) {
        std::ranges::copy(upper, result);
    } else {
        std::ranges::transform(upper, lower, result,
                               [&](Rgb a, Rgb b) { return mix(a, b, tap.weightOfSecond); });
    }
}

} // namespace host
