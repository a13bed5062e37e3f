// A path file, and the frames that are generated from its keys.

#include <cstdlib>

#include "apps/sequor/paths/path_generator.h"
#include "samples/sequence_files.h"
#include "tests/support/fuzz.h"

using namespace sequor;

void fuzzOne(base::ByteView input) {
    try {
        const std::optional<PathFile> path = DecodePathFile(input, "fuzz.pth");
        if (!path || path->Keys.empty()) {
            return;
        }
        // sequor does not read the first two bytes, so they can choose the number of frames.
        const int count = base::ByteReader(input).u16() % MaxPathFrames + 1;
        const Frames frames =
            Blaming("fuzz.pth", [&] { return GeneratePath(path->Keys, count, path->Retiming); });
        if (std::ssize(frames) != count) {
            std::abort();
        }
    } catch (const Refusal&) {
    }
}

std::vector<base::Bytes> fuzzSeeds() {
    const KeyArray keys{{}, {{100, 50, 0}, {0, 90, 0}}, {{300, 0, 20}}, {{0, 0, 0}, {10, 0, 0}}};
    std::vector<base::Bytes> seeds{
        samples::EncodePathFile({keys, {}, keys}),
        samples::EncodePathFile({keys, {RetimingMode::Ease, {0, 3, -2}}}),
        samples::EncodePathFile({keys, {RetimingMode::KeyFrames, {}, {1, 3, 9, 12}}}),
    };
    for (base::Bytes& seed : seeds) {
        seed[0] = 11;
    }
    return seeds;
}
