// The input is a model, which orrery transforms in both modes. It is called "self", in a folder of
// its own beside a file "part", so that includes and their cycles are within the fuzzer's reach.
#include <cstdlib>

#include "tests/support/fuzz.h"
#include "tests/tools/packet/model_fixtures.h"
#include "tests/tools/support/tool_fixture.h"
#include "tools/lib/geometry/convert.h"
#include "tools/lib/geometry/packets.h"
#include "tools/orrery/orrery.h"

using namespace tools;

void fuzzOne(base::ByteView input) {
    const testing_support::TemporaryFolder folder;
    const testing_support::CurrentDirectory inside(folder.path());
    testing_support::writeHostFile("self", input);
    testing_support::writeHostFile("part", encodePackets({matrixPacket(MatrixOp::Push)}));

    const ErrorCapture messages;
    for (const std::string mode : {"-n", "-v"}) {
        const std::string output = "out" + mode;
        const int code = runTool(orrery::Orrery, {mode, "-x", "30", "self", output}, orrery::run);
        const bool isSound =
            code == 0 ? readPacFile(output).has_value() : code == orrery::FilterFailed;
        if (!isSound || byteCnt() != 0) {
            std::abort();
        }
    }
}

std::vector<base::Bytes> fuzzSeeds() {
    const auto list = [](int numVars, DataType type) {
        VertList made = floatVertList(numVars, {1, 2, 0, 0, 3, 1});
        return convVertList(made, type) ? vertListPacket(made) : Packet();
    };
    return {
        encodePackets({matrixPacket(MatrixOp::Push | MatrixOp::Concatenate, Identity),
                       list(6, DataType::Float), matrixPacket(MatrixOp::Pop)}),
        encodePackets({matrixPacket(MatrixOp::Load, Matrix{}), cameraPacket(getDefaultCamera()),
                       list(2, DataType::Fixed), list(6, DataType::Integer)}),
        encodePackets({{makeTag(254), {1, 2, 3}}, includePacket("part"), includePacket("self")}),
    };
}
