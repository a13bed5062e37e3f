// Opens the bytes as a 6RN file and reads every level in every form.
#include <cstdlib>
#include <numeric>

#include "tests/support/fuzz.h"
#include "tests/tools/image/fixtures.h"
#include "tools/lib/image/qmx_image.h"
#include "tools/lib/support/error.h"

namespace {

using namespace image_fixtures;
using tools::Image;

// A few bytes can stand for a gigabyte of pixels, which takes long without being a fault.
constexpr int MaxLines = 64;

bool readPixels(Image& image) {
    Pixels line(image.xres);
    return image.fstrm2rgba8(line).has_value();
}

bool readTwoByteRuns(Image& image) {
    std::vector<tools::tbrun> line(image.xres);
    return image.fstrm2tbrun(line).has_value();
}

// Callers rely on runs that cover the line exactly, with no empty one among them.
bool readRuns(Image& image) {
    Runs line(image.xres);
    const Image::Count count = image.fstrm2sbrun(line);
    if (!count) {
        return false;
    }
    line.resize(*count);
    const int covered = std::transform_reduce(line.begin(), line.end(), 0, std::plus(),
                                              [](sbrun run) { return run.count; });
    if (covered != image.xres || std::ranges::count(line, 0, &sbrun::count) > 0) {
        std::abort();
    }
    return true;
}

} // namespace

void fuzzOne(base::ByteView input) {
    const tools::ErrorCapture quiet;
    const auto image = tools::newQMXImage();
    if (!image->openImage(testing_support::fileHolding(input), tools::Access::Read)) {
        return;
    }
    // Downward, because choosing the colour map's level is for good.
    for (int level = tools::MipTable::MaxLevels; level >= tools::QMXImage::CMapLevel; --level) {
        for (const auto readLine : {readRuns, readPixels, readTwoByteRuns}) {
            int lines = image->prepReadImage(level) ? std::min<int>(image->yres, MaxLines) : 0;
            while (lines > 0 && readLine(*image)) {
                --lines;
            }
        }
    }
}

std::vector<base::Bytes> fuzzSeeds() {
    std::vector<base::Bytes> seeds = {
        sample(12).textAt(CMapNameOffset, testing_support::fileHolding({})).bytes(),
        ImageFile(24, 2, 1).raw({1, 2}).bytes(),
    };
    for (const Order order : {Order::Standard, Order::Swapped}) {
        seeds.push_back(sampleCMap(order).bytes());
        for (const int code : SampleCodes) {
            seeds.push_back(sample(code, order).bytes());
        }
    }
    return seeds;
}
