// Targa conversions as a user runs them, from talo's start to its end, against ImageMagick.

#include <string>

#include "bench/measure.h"
#include "tests/support/host.h"

namespace {

// Esc leaves ferrow, and a second one the main menu.
std::string ferrow(const std::string& keys, const std::string& settings = "") {
    // The doubled backslashes leave `\r` and `\033` for the shell's printf to turn into Enter and
    // Esc.
    return "printf '" + keys + "\\033\\033' | TALO_HOME=\"$PWD/home\" " + settings +
           " talo --pipe ferrow";
}

} // namespace

int main() {
    const testing_support::TemporaryFolder folder;
    const auto measure = [&](const std::string& line, int runs = 5) {
        return bench::measure(folder.path(), line, runs);
    };
    const auto makeNoise = [&](const std::string& name, int width, int height) {
        // Three bytes a pixel: the large picture takes 3 * 4096 * 3072 = 37,748,736 bytes of
        // noise.
        measure("head -c " + std::to_string(3 * width * height) + " /dev/urandom | rawtoppm " +
                    std::to_string(width) + " " + std::to_string(height) +
                    " | pamtotga -rgb -norle >home/d/ar/" + name + ".tga",
                1);
    };
    // A start without work comes first, because the pictures are then redirected into home/d/ar,
    // which has to exist by that time.
    measure(ferrow(""), 1);
    makeNoise("noise", 4096, 3072);
    makeNoise("small", 320, 200);

    const double reference = measure("convert home/d/ar/noise.tga noise.ppm").seconds;
    const auto compare = [&](const std::string& figure, const std::string& keys) {
        // Divided by the time of `convert`, so a target of 1 means no slower than ImageMagick.
        bench::reportAtMost("ferrow: " + figure + " / convert to PPM",
                            measure(ferrow(keys)).seconds / reference, 1, "x");
    };
    // The order matters: the first two conversions leave the files `runs` and `pixels`, which the
    // last two read back and the comparison below then checks.
    compare("4096 x 3072 noise, Targa to encoded 6RN", "6noise\\rt\\rruns\\rne");
    compare("4096 x 3072 noise, Targa to unencoded 6RN", "6noise\\rt\\rpixels\\rnu");
    compare("4096 x 3072 noise, encoded 6RN to Targa", "6runs\\r6\\r\\rn3");
    compare("4096 x 3072 noise, unencoded 6RN to Targa", "6pixels\\r6\\r\\rn3");

    // A figure means nothing unless the pictures came through.
    measure("cd home/d/ar && cmp runs.tga pixels.tga && tgatoppm noise.tga >noise.ppm && "
            "tgatoppm runs.tga | cmp - noise.ppm",
            1);

    const auto peakWith = [&](const std::string& kilobytes) {
        return measure(ferrow("6small\\rt\\r\\rne", "TALO_XMS_KB=" + kilobytes), 1).peakMegabytes;
    };
    // The picture is the same on both sides, so a ratio above 1.1 would show that memory follows
    // the size of the block and not that of the picture.
    bench::reportAtMost("ferrow: memory for 320 x 200, staging block of 64 MB / of 256 KB",
                        peakWith("65535") / peakWith("256"), 1.1, "x");
}
