// The readers of the settings files and of the 6-byte real.
#include <cstdlib>

#include "frontend/common/defaults.h"
#include "frontend/common/real48.h"
#include "frontend/common/user_paths.h"
#include "platform/base/text.h"
#include "tests/support/fuzz.h"

using namespace frontend;

void fuzzOne(base::ByteView input) {
    std::vector<std::string> lines = base::splitLines(base::asText(input));
    ParseUserPaths(lines);
    SetUserPathsLine(lines, "", UserPathsKey::SecondWireToolOn);
    if (!ParseUserPaths(lines).SecondWireToolFlag) {
        std::abort();
    }

    if (input.size() >= DefaultsRecord::Size) {
        DecodeDefaults(input);
    }

    // Every six bytes are a number, and all but zero have one spelling.
    if (input.size() >= Real48::Size && input.front() != 0) {
        base::ByteReader reader(input);
        base::ByteWriter writer;
        Real48::Read(reader).Write(writer);
        if (!std::ranges::equal(writer.bytes(), input.first(Real48::Size))) {
            std::abort();
        }
    }
}

std::vector<base::Bytes> fuzzSeeds() {
    const base::ByteView paths =
        base::asBytes("SECOND WIRE \r\n\r\nARCHIVE PATH d:\r\nWORK PATH e:\\wk");
    return {{paths.begin(), paths.end()}, EncodeDefaults({.BarDepth = 2000})};
}
