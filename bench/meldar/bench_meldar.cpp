// meldar against libvips, both halving the same 4096 x 3072 pixels in each direction.
#include <algorithm>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

#include "bench/measure.h"
#include "tests/support/host.h"
#include "tools/lib/image/image_io.h"

namespace {

using testing_support::TemporaryFolder;
using tools::rgba8;

constexpr int Width = 4096;
constexpr int Height = 3072;
constexpr auto Meldar = "meldar -V 1 -H 1 in.6rn out.6rn";
constexpr auto Vips = "vips reduce in.ppm out.ppm 2 2 --kernel linear";

using Picture = std::function<rgba8(int x, int y)>;

rgba8 opaque(std::uint32_t colour) { return rgba8::fromWord(colour | 0xFF000000); }

// Every run has a length of 1.
Picture noise() {
    // The generator is seeded by default, so the noise is the same at every start of the
    // benchmark. It ignores the position and moves on with each call.
    return [random = std::mt19937()](int /*x*/, int /*y*/) mutable { return opaque(random()); };
}

// About twenty slanting faces to a line, shaded from top to bottom.
rgba8 faces(int x, int y) { return opaque((x + y / 3) / (Width / 20) * 0x0A1B2CU + y / 16); }

void writeInputs(const TemporaryFolder& folder, const Picture& picture) {
    tools::ImageWriter image(folder / "in.6rn", {"bench", Width, Height});
    std::ofstream ppm(folder / "in.ppm", std::ios::binary);
    ppm << "P6\n" << Width << ' ' << Height << "\n255\n";
    std::vector<rgba8> line(Width);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // The picture is asked once for each pixel and the answer goes to both files; a second
            // call to the noise would give another colour, and the two programs would get
            // different inputs.
            const rgba8 pixel = line[x] = picture(x, y);
            ppm << pixel.red << pixel.green << pixel.blue;
        }
        image.writePixels(line);
    }
    // Both files must be complete on return, since the race starts right after; the PPM is closed
    // by its destructor.
    image.finish();
}

struct Race {
    bench::Cost meldar;
    bench::Cost vips;
};

Race race(const Picture& picture) {
    const TemporaryFolder folder;
    writeInputs(folder, picture);
    return {bench::measure(folder.path(), Meldar), bench::measure(folder.path(), Vips)};
}

} // namespace

int main() {
    const Race busy = race(noise());
    const Race calm = race(faces);
    bench::reportAtMost("meldar on noise, time against vips",
                        busy.meldar.seconds / busy.vips.seconds, 1, "x");
    // Here vips is divided by meldar, the other way round from the noise figure: 10 means that
    // meldar needs at most a tenth of the time.
    bench::reportAtLeast("meldar on a rendered picture, speed against vips",
                         calm.vips.seconds / calm.meldar.seconds, 10, "x");
    bench::reportAtMost("meldar, peak memory",
                        std::max(busy.meldar.peakMegabytes, calm.meldar.peakMegabytes), 16, "MB");
}
