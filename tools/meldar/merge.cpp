#include "tools/meldar/merge.h"

#include <algorithm>

namespace meldar {
namespace {

// (a + 2b + c) / 4 in each channel, rounded down. Two channels at a time share a word, with a
// byte above each to take its carries.
constexpr rgba8 average(rgba8 a, rgba8 b, rgba8 c) {
    constexpr std::uint32_t EveryOther = 0x00FF00FF;
    const auto pair = [=](int shift) {
        const auto of = [shift](rgba8 colour) { return colour.word() >> shift & EveryOther; };
        return ((of(a) + 2 * of(b) + of(c)) >> 2 & EveryOther) << shift;
    };
    return rgba8::fromWord(pair(0) | pair(8));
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

} // namespace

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
    const std::size_t last = pixels.size() / 2 - 1;
    pixels.front() = atEdge(pixels.front(), edges);
    for (std::size_t i = 0; i < last; ++i) {
        pixels[i] = average(pixels[2 * i], pixels[2 * i + 1], pixels[2 * i + 2]);
    }
    // On a line of even length the final pixel is a centre, and its own right neighbour as well.
    pixels[last] = average(pixels[2 * last], pixels[2 * last + 1], atEdge(pixels.back(), edges));
    return pixels.first(last + 1);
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
