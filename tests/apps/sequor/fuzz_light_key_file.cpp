// A light key file, and the lines that its lights become.

#include "apps/sequor/batch/lights.h"
#include "samples/sequence_files.h"
#include "tests/support/fuzz.h"

using namespace sequor;

// Tries the same bytes as both kinds of light. A Refusal is a proper answer to bad input.
void fuzzOne(base::ByteView input) {
    for (const LightKind kind : {LightKind::Infinite, LightKind::Local}) {
        try {
            const LightList key = DecodeLightKeyFile(input, kind, "fuzz1.LIT");
            BatchText batch;
            // The blank middle key has as many lights as the outer ones, so the three lists match.
            WriteLightList(batch, InterpolateLights({key, LightList(key.size()), key}, 2, 6));
        } catch (const Refusal&) {
        }
    }
}

std::vector<base::Bytes> fuzzSeeds() {
    return {samples::EncodeLightKeyFile(LightList(4, {LightKind::Infinite, {1, 2, 3}, {4, 5, 6}}))};
}
