#include "tools/meldar/passes.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "tools/lib/support/error.h"
#include "tools/lib/support/memory.h"
#include "tools/meldar/meldar.h"
#include "tools/meldar/merge.h"

namespace meldar {
namespace {

using tools::ExitCode;

// Scan lines are numbered from the bottom, 0, upward.
[[noreturn]] void failAt(int scanline, int exitCode) {
    tools::Error("meldar: Error at scanline %d\n", scanline);
    tools::ourExit(exitCode);
}

// Room for a line of runs, and the runs that it holds. A line that has been read covers the width
// with runs of a pixel or more, so one with as many runs as pixels is all single pixels.
struct RunLine {
    explicit RunLine(int width) : buffer(width) {}

    void copy(const RunLine& other) {
        runs = {buffer.begin(), std::ranges::copy(other.runs, buffer.begin()).out};
    }

    void makeTransparent() {
        for (sbrun& run : runs) {
            run.colour.opacity = 0;
        }
    }

    tools::Buffer<sbrun> buffer;
    std::span<sbrun> runs;
};

class LineSource {
public:
    explicit LineSource(tools::Image& image) : image_(image), scanline_(image.yres - 1) {}

    bool ended() const { return scanline_ < 0; }

    void read(RunLine& line) {
        const std::size_t count = image_.fstrm2sbrun(line.buffer).value_or(0);
        // What a file holds below its bottom line, such as the next mip level, is not a line.
        if (count == 0 || ended()) {
            failAt(scanline_, ExitCode::ReadFailed);
        }
        line.runs = std::span(line.buffer).first(count);
        --scanline_;
    }

private:
    tools::Image& image_;
    int scanline_;
};

// Halves lines, on their runs where those are long and on their pixels where they are not.
class LineHalver {
public:
    LineHalver(int width, const Options& options)
        : options_(options), spare_(width), pixels_(width) {}

    // Halved pixels go to the file as they are: the driver gathers them into runs as it encodes
    // them, as pixelsToRuns would.
    bool halveAndWrite(RunLine& line, tools::Image& output) {
        const auto averageRun = static_cast<int>(pixels_.size() / line.runs.size());
        if (averageRun > options_.threshold) {
            halveRuns(line);
            return output.sbrun2fstrm(line.runs);
        }
        return output.rgba82fstrm(halvePixels(line));
    }

private:
    void halveRuns(RunLine& line) {
        for (int i = 0; i < options_.horizontal; ++i) {
            spare_.runs = mergeHRuns(line.runs, spare_.buffer, options_.edges);
            std::swap(line, spare_);
        }
    }

    std::span<rgba8> halvePixels(const RunLine& line) {
        std::span<rgba8> pixels = pixels_;
        int i = 0;
        if (line.runs.size() == pixels_.size()) { // the first halving spares the expansion
            pixels = mergeHPixelRuns(line.runs, pixels_, options_.edges);
            ++i;
        } else {
            pixels = tools::runsToPixels(line.runs, pixels_);
        }
        for (; i < options_.horizontal; ++i) {
            pixels = mergeHPixels(pixels, options_.edges);
        }
        return pixels;
    }

    const Options& options_;
    RunLine spare_;
    tools::Buffer<rgba8> pixels_;
};

// Busy lines, where every run is one pixel, are merged without walking their runs.
std::optional<std::span<sbrun>> merge(int width, const RunLine& upper, const RunLine& middle,
                                      const RunLine& lower, std::span<sbrun> merged) {
    const auto pixels = static_cast<std::size_t>(width);
    if (upper.runs.size() == pixels && middle.runs.size() == pixels &&
        lower.runs.size() == pixels) {
        return mergeVPixels(upper.runs, middle.runs, lower.runs, merged);
    }
    return mergeV(width, upper.runs, middle.runs, lower.runs, merged);
}

} // namespace

int halvedHeight(int height, const Options& options) {
    return (options.extend ? height + 1 : height) / 2;
}

int halvedWidth(int width, const Options& options) {
    return width >> std::min<int>(options.horizontal, std::numeric_limits<std::int16_t>::digits);
}

void verticalPass(tools::Image& input, tools::Image& output, const Options& options) {
    const int width = input.xres;
    RunLine upper(width);
    RunLine middle(width);
    RunLine lower(width);
    tools::Buffer<sbrun> merged(width);

    LineSource source(input);
    source.read(upper);
    if (options.extend) {
        middle.copy(upper);
    } else {
        source.read(middle);
    }
    source.read(lower);

    const bool transparent = options.edges == Edges::Transparent;
    if (transparent) {
        upper.makeTransparent();
    }
    for (int y = output.yres - 1; y >= 0; --y) {
        if (transparent && y == 0) {
            lower.makeTransparent();
        }
        auto runs = merge(width, upper, middle, lower, merged);
        if (!runs) {
            tools::Error("Bad input line \n");
            failAt(y, BadInputLine);
        }
        if (!output.sbrun2fstrm(*runs)) {
            failAt(y, ExitCode::WriteFailed);
        }
        if (y == 0) {
            break;
        }
        // The window moves down by two lines, and the bottom line stands in for one beyond it.
        std::swap(upper, lower);
        source.read(middle);
        if (source.ended()) {
            lower.copy(middle);
        } else {
            source.read(lower);
        }
    }
}

void horizontalPass(tools::Image& input, tools::Image& output, const Options& options) {
    RunLine line(input.xres);
    LineHalver halver(input.xres, options);
    LineSource source(input);
    for (int y = input.yres - 1; y >= 0; --y) {
        source.read(line);
        if (!halver.halveAndWrite(line, output)) {
            failAt(y, ExitCode::ReadFailed); // every failure of this pass has the one code
        }
    }
}

} // namespace meldar
