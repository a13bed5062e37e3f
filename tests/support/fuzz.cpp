#include "tests/support/fuzz.h"

#include <sys/mman.h>

#include "platform/dos/program.h"
#include "tests/support/host.h"

std::string testing_support::fileHolding(base::ByteView bytes) {
    static const std::string path = "/proc/self/fd/" + std::to_string(memfd_create("input", 0));
    writeHostFile(path, bytes);
    return path;
}

// Writes the seeds into the folder that TALO_SEEDS names, before libFuzzer reads its corpus.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    if (const auto folder = dos::hostVariable("TALO_SEEDS")) {
        int number = 0;
        for (const base::Bytes& seed : fuzzSeeds()) {
            testing_support::writeHostFile(*folder + "/seed" + std::to_string(++number), seed);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzOne({data, size});
    return 0;
}
