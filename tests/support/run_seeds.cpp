// A fuzz target as a plain test: each seed, whole and cut short at several places.
#include "tests/support/fuzz.h"

int main() {
    constexpr std::size_t Cuts = 16;
    for (const base::Bytes& seed : fuzzSeeds()) {
        for (std::size_t cut = 0; cut <= Cuts; ++cut) {
            fuzzOne(base::ByteView(seed).first(seed.size() * cut / Cuts));
        }
    }
    return 0;
}
