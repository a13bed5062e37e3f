/*
 * Feeds arbitrary bytes as a Targa file to the encoded and the plain 6RN conversion, where a
 * refusal by the first skips the second.
 */
#include "apps/ferrow/core/staging.h"
#include "platform/dos/program.h"
#include "tests/apps/ferrow/images.h"
#include "tests/support/fuzz.h"

using ferrow::fixtures::Targa;

void fuzzOne(base::ByteView input) {
    // A window of 1020 bytes, which even small inputs refill.
    setenv("TALO_XMS_KB", "6", 1);
    const std::string path = testing_support::fileHolding(input);
    ferrow::fixtures::LineLimit watcher;
    try {
        ferrow::ConvertTgaEncoded(path, "/dev/null", watcher);
        ferrow::ConvertTgaUnencoded(path, "/dev/null", watcher);
    } catch (const ferrow::UnsupportedImage&) {
    } catch (const ferrow::DamagedImage&) {
    } catch (const ferrow::StagingTooSmall&) {
    }
}

// The seeds cover an ID to skip, 32 bits with the top line first, and 2475 bytes of pixels, more
// than one window.
std::vector<base::Bytes> fuzzSeeds() {
    return {Targa({.Width = 2, .IdLength = 3}, {1, 2, 3, 1, 2, 3}),
            Targa({.Height = 2, .Bits = 32, .Descriptor = 0x28}, {1, 2, 3, 4, 5, 6, 7, 8}),
            Targa({.Width = 33, .Height = 25}, base::Bytes(33 * 25 * 3, 7))};
}
