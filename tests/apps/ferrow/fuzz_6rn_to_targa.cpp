/*
 * Feeds arbitrary bytes as a 6RN file to the Targa conversion at both depths, discards the output,
 * and accepts only the three exceptions for refused input; another exception would escape.
 */
#include "apps/ferrow/core/staging.h"
#include "platform/dos/program.h"
#include "tests/apps/ferrow/images.h"
#include "tests/support/fuzz.h"

using ferrow::TargaDepth;
using ferrow::fixtures::Image6rn;

void fuzzOne(base::ByteView input) {
    // A window of 1020 bytes, which even small inputs refill.
    setenv("TALO_XMS_KB", "6", 1);
    const std::string path = testing_support::fileHolding(input);
    ferrow::fixtures::LineLimit watcher;
    try {
        ferrow::ConvertToTga(path, "/dev/null", TargaDepth::Bits24, watcher);
        ferrow::ConvertToTga(path, "/dev/null", TargaDepth::Bits32, watcher);
    } catch (const ferrow::UnsupportedImage&) {
    } catch (const ferrow::DamagedImage&) {
    } catch (const ferrow::StagingTooSmall&) {
    }
}

// The counts 44, 1 make 300 pixels: 900 bytes at 24 bits, which fit the window, but 1200 at 32,
// which do not.
std::vector<base::Bytes> fuzzSeeds() {
    base::Bytes runs;
    for (int line = 0; line < 200; ++line) {
        runs.insert(runs.end(), {1, 2, 3, 4, 2, 0, 5, 6, 7, 8, 1, 0});
    }
    return {Image6rn(11, 3, 200, runs), Image6rn(11, 300, 1, {1, 2, 3, 4, 44, 1}),
            Image6rn(2, 20, 30, base::Bytes(20 * 30 * 4, 7))};
}
