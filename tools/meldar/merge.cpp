#include "tools/meldar/merge.h"

#include <algorithm>

namespace meldar {
namespace {

// (x + y) / 2 in each channel, rounded down, without carries from one channel into the next.
constexpr std::uint32_t halfSum(std::uint32_t x, std::uint32_t y) {
    return (x & y) + ((x ^ y) >> 1 & 0x7F7F7F7F);
}

// (a + 2b + c) / 4 in each channel, rounded down. Halving twice gives the same: with
// a + c = 2m + r, the r / 2 that the first halving drops can never carry the second one over.
constexpr rgba8 average(rgba8 a, rgba8 b, rgba8 c) {
    return rgba8::fromWord(halfSum(halfSum(a.word(), c.word()), b.word()));
}

constexpr rgba8 atEdge(rgba8 colour, Edges edges) {
    if (edges == Edges::Transparent) {
        colour.opacity = 0;
    }
    return colour;
}

// A place in a line of runs. mergeV steps through every pixel of a busy line with it, so it is kept
// to a few instructions.
class RunCursor {
public:
    explicit RunCursor(std::span<const sbrun> runs)
        : next_(runs.data()), end_(runs.data() + runs.size()) {}

    // Moves on to a run with pixels left, and gives their number: 0 when the runs have ended.
    int settle() {
        while (left_ == 0) {
            if (next_ == end_) {
                return 0;
            }
            left_ = next_++->count;
        }
        return left_;
    }

    rgba8 colour() const { return next_[-1].colour; } // of the run that settle() found
    void advance(int pixels) { left_ -= pixels; }

private:
    const sbrun* next_;
    const sbrun* end_;
    int left_ = 0;
};

// Fills a buffer with runs.
class RunList {
public:
    explicit RunList(std::span<sbrun> buffer) : buffer_(buffer) {}

    void add(rgba8 colour, int count) {
        if (count > 0) {
            buffer_[size_++] = {colour, static_cast<std::uint16_t>(count)};
        }
    }

    rgba8 takeBackLastPixel() {
        sbrun& last = buffer_[size_ - 1];
        if (--last.count == 0) {
            --size_;
        }
        return last.colour;
    }

    std::span<sbrun> runs() const { return buffer_.first(size_); }

private:
    std::span<sbrun> buffer_;
    std::size_t size_ = 0;
};

// Halves a line of `size` pixels, two or more, into `halved`, which may be the line itself: output
// pixel i is written only after the pixels 2i to 2i + 2 have been read.
template <typename PixelAt>
std::size_t halveLine(std::size_t size, PixelAt pixelAt, rgba8* halved, Edges edges) {
    const std::size_t last = size / 2 - 1;
    const rgba8 front = atEdge(pixelAt(0), edges);
    // On a line of even length the final pixel is a centre, and its own right neighbour as well.
    const rgba8 back = atEdge(pixelAt(size - 1), edges);
    if (last == 0) {
        halved[0] = average(front, pixelAt(1), back);
        return 1;
    }
    halved[0] = average(front, pixelAt(1), pixelAt(2));
    for (std::size_t i = 1; i < last; ++i) {
        halved[i] = average(pixelAt(2 * i), pixelAt(2 * i + 1), pixelAt(2 * i + 2));
    }
    halved[last] = average(pixelAt(2 * last), pixelAt(2 * last + 1), back);
    return last + 1;
}

} // namespace

std::span<sbrun> mergeVPixels(std::span<const sbrun> upper, std::span<const sbrun> middle,
                              std::span<const sbrun> lower, std::span<sbrun> output) {
    for (std::size_t i = 0; i < middle.size(); ++i) {
        output[i] = {average(upper[i].colour, middle[i].colour, lower[i].colour), 1};
    }
    return output.first(middle.size());
}

std::optional<std::span<sbrun>> mergeV(int width, std::span<const sbrun> upper,
                                       std::span<const sbrun> middle, std::span<const sbrun> lower,
                                       std::span<sbrun> output) {
    // Each step ends where the first of the three runs does; on a busy line that is every pixel.
    RunCursor above(upper);
    RunCursor centre(middle);
    RunCursor below(lower);
    sbrun* merged = output.data();
    for (int covered = 0; covered < width;) {
        const int count = std::min(std::min(above.settle(), centre.settle()), below.settle());
        if (count == 0) {
            return std::nullopt;
        }
        *merged++ = {average(above.colour(), centre.colour(), below.colour()),
                     static_cast<std::uint16_t>(count)};
        above.advance(count);
        centre.advance(count);
        below.advance(count);
        covered += count;
    }
    return output.first(merged - output.data());
}

std::span<rgba8> mergeHPixels(std::span<rgba8> pixels, Edges edges) {
    const auto pixelAt = [pixels](std::size_t i) { return pixels[i]; };
    return pixels.first(halveLine(pixels.size(), pixelAt, pixels.data(), edges));
}

std::span<rgba8> mergeHPixelRuns(std::span<const sbrun> runs, std::span<rgba8> halved,
                                 Edges edges) {
    const auto pixelAt = [runs](std::size_t i) { return runs[i].colour; };
    return halved.first(halveLine(runs.size(), pixelAt, halved.data(), edges));
}

std::span<sbrun> mergeHRuns(std::span<const sbrun> source, std::span<sbrun> destination,
                            Edges edges) {
    RunList halved(destination);
    RunCursor line(source);
    line.settle();

    // What has been seen of the next output pixel: its left neighbour, and perhaps its centre.
    rgba8 left = atEdge(line.colour(), edges);
    std::optional<rgba8> centre;
    line.advance(1);

    for (int count = line.settle(); count > 0; line.advance(count), count = line.settle()) {
        const rgba8 colour = line.colour();
        const int needed = centre ? 1 : 2;
        if (count < needed) {
            centre = colour;
            continue;
        }
        // One pixel straddles the start of the run; the others lie wholly inside it.
        const int inside = count - needed;
        halved.add(average(left, centre.value_or(colour), colour), 1);
        halved.add(colour, inside / 2);
        left = colour;
        centre = inside % 2 == 1 ? std::optional(colour) : std::nullopt;
    }

    if (centre) {
        halved.add(average(left, *centre, atEdge(*centre, edges)), 1);
    } else if (edges == Edges::Transparent) {
        // The edge pixel has gone into the last average already, so its share is taken out again.
        rgba8 last = halved.takeBackLastPixel();
        last.opacity = std::max(4 * last.opacity - left.opacity, 0) / 4;
        halved.add(last, 1);
    }
    return halved.runs();
}

} // namespace meldar
