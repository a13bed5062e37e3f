/*
 * Gives the same arbitrary bytes to the palette reader and the line decoder, and ignores their
 * results.
 */
#include "platform/kit/pcx.h"
#include "tests/platform/pcx_file.h"
#include "tests/support/fuzz.h"

void fuzzOne(base::ByteView input) {
    base::Palette palette;
    kit::pcxFilePalette(testing_support::fileHolding(input), palette);
    kit::pcxDecode(input, [](int, base::ByteView) {});
}

std::vector<base::Bytes> fuzzSeeds() {
    // A run of eight pixels fills both lines; 0x0C introduces 256 colours of three bytes.
    base::Bytes withPalette{0xC8, 1, 0x0C};
    withPalette.resize(withPalette.size() + 768, 0x80);
    return {pcxFile(1, 4, {0xC8, 0x50}), pcxFile(4, 1, {0x12, 0x34, 0xC2, 0xF0}),
            pcxFile(8, 1, withPalette)};
}
