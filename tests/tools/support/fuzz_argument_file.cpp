// The input is an argument file. It is called "self", in a folder of its own beside a file "other"
// that names it, so that nesting and cycles are within the fuzzer's reach.
#include "tests/support/fuzz.h"
#include "tests/tools/support/tool_fixture.h"
#include "tools/lib/support/at_args.h"
#include "tools/lib/support/error.h"
#include "tools/lib/support/item_list.h"

void fuzzOne(base::ByteView input) {
    const testing_support::TemporaryFolder folder;
    const testing_support::CurrentDirectory inside(folder.path());
    testing_support::writeHostFile("self", input);
    testing_support::writeHostFile("other", "1 -@ self");
    testing_support::writeHostFile("plain", "2 3");

    const tools::ErrorCapture messages;
    try {
        for (const std::string& argument : tools::initAtArgs({"-@", "self"})) {
            tools::getArgv(argument, 10);
            tools::getArgw(argument, 10, ":;");
        }
    } catch (const tools::Exit&) { // refused
    }
}

std::vector<base::Bytes> fuzzSeeds() {
    std::vector<base::Bytes> seeds;
    for (const std::string_view text :
         {"-x 30\r\n# comment\n\"M=10, m=1\" a:b\x1A", "0 -@ plain 4 -@", "\"-@\" other \"open"}) {
        seeds.emplace_back(text.begin(), text.end());
    }
    return seeds;
}
