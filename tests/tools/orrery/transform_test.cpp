// What orrery makes of a model, run in this process.
#include "platform/base/text.h"
#include "tests/tools/geometry/matchers.h"
#include "tests/tools/packet/model_fixtures.h"
#include "tests/tools/support/tool_fixture.h"
#include "tools/orrery/orrery.h"

namespace tools {
namespace {

using namespace testing_support;
using ::testing::ElementsAre;
using ::testing::StartsWith;

// A type that orrery has no work for. Its odd body takes a pad byte, so it fills 12 bytes in a
// file.
const Packet Other = {{254, 1, 2}, {1, 2, 3}};

// A list of one vertex with the normal (1, 0, 0).
Packet point(float x, float y, float z) {
    // The elements run x, y, normal x, normal y, z, normal z, so z stands fifth. The 3 and 4
    // become the tag's minor and value, which the match string v=4 relies on.
    return vertListPacket(floatVertList(6, {x, y, 1, 0, z, 0}), 3, 4);
}

// At (0, 0, -10), looking along z.
Packet nearCamera() {
    // The view matrix that follows is a shift by 10 along z: a point at z = 3 is seen at depth 13.
    Camera camera = getDefaultCamera();
    camera.eye.z = -10;
    return cameraPacket(camera, 1, 2);
}

// Throws if the packet is not a sound list, which fails the calling test.
Vector positionIn(const Packet& packet) { return vertListOf(packet).value().position(0); }

std::vector<int> majorsOf(const Packets& packets) {
    std::vector<int> majors;
    for (const Packet& packet : packets) {
        majors.push_back(packet.tag.major);
    }
    return majors;
}

class Orrery : public QuietToolTest {
protected:
    // The options follow both file names, so a match string among them lands in its place as the
    // third plain argument.
    static int run(const std::string& options, base::ByteView input) {
        writeHostFile("in", input);
        return runTool(orrery::Orrery, base::split("in out " + options), orrery::run);
    }

    // Only for runs that must succeed. Tests of failing input call run() and look at the code
    // themselves.
    static Packets transformed(const std::string& options, const Packets& input) {
        EXPECT_EQ(run(options, encodePackets(input)), 0);
        return decodePackets(readHostFile("out")).value();
    }
};

TEST_F(Orrery, ModelOptionsActInTheOrderWritten) {
    // A word that is no number counts as 0. Shifting first gives (1+1, 2-2, 3+0) = (2, 0, 3),
    // scaled to (4, 0, 12); scaling first gives (2, 6, 12), shifted to (3, 4, 12). In the last
    // case the turn about z makes (-2, 1, 3), and the one about x then makes (-2, -3, 1).
    const std::vector<std::pair<const char*, Vector>> cases = {
        {"", {1, 2, 3}},
        {"-xyz 90", {1, -3, 2}},
        {"-y 90", {3, 2, -1}},
        {"-t 1 -2 junk -s 2 3 4", {4, 0, 12}},
        {"-s 2 3 4 -t 1 -2 junk", {3, 4, 12}},
        {"-z 90 -x 90", {-2, -3, 1}},
    };
    for (const auto& [options, expected] : cases) {
        EXPECT_THAT(positionIn(transformed(options, {point(1, 2, 3)}).at(0)),
                    isNear(expected.x, expected.y, expected.z))
            << options;
    }
}

TEST_F(Orrery, NormalsTurnUnlessSwitchedOff) {
    EXPECT_THAT(vertListOf(transformed("-z 90", {point(0, 0, 0)}).at(0))->normal(0),
                isNear(0, 1, 0));
    // The point lies on the axis, so the normal is all that the turn could change.
    EXPECT_THAT(vertListOf(transformed("-z 90 -n", {point(0, 0, 0)}).at(0))->normal(0),
                isNear(1, 0, 0));
}

TEST_F(Orrery, MatrixPacketsAreAbsorbedAndActBeforeTheModelMatrix) {
    writeHostFile("part", encodePackets({point(1, 0, 0)}));
    // The point in the include is shifted to (1, 5, 0) and then doubled to (2, 10, 0). The push
    // happens before the concatenation of the same packet, so the pop takes the shift away again
    // and the last point becomes just (2, 0, 0).
    const Packets out = transformed(
        "-s 2 2 2", {matrixPacket(MatrixOp::Push | MatrixOp::Concatenate, translation(0, 5, 0)),
                     Other, includePacket("part"), matrixPacket(MatrixOp::Pop), point(1, 0, 0)});
    // The third element is the normal's x. It is scaled like the position and not brought back to
    // length 1, hence the 2.
    EXPECT_EQ(out, (Packets{Other, vertListPacket(floatVertList(6, {2, 10, 2, 0, 0, 0}), 3, 4),
                            vertListPacket(floatVertList(6, {2, 0, 2, 0, 0, 0}), 3, 4)}));
}

TEST_F(Orrery, ModellingPassesOnTheMatricesInFrontOfACamera) {
    const Packets out = transformed("-t 1 0 0", {matrixPacket(MatrixOp::Concatenate, scaling(3)),
                                                 nearCamera(), point(1, 1, 1)});
    // The stack's matrix leaves as a Load in front of the camera and no longer acts on the lists
    // behind it: the point is shifted to (2, 1, 1) but not tripled. The camera keeps its tag and
    // its view matrix, since the model matrix goes into the points alone.
    ASSERT_THAT(majorsOf(out), ElementsAre(5, 6, 10));
    EXPECT_EQ(out[0], matrixPacket(MatrixOp::Load, scaling(3)));
    EXPECT_EQ(out[1].tag, makeTag(6, 1, 2));
    EXPECT_EQ(cameraOf(out[1])->viewMatrix, translation(0, 0, 10));
    EXPECT_THAT(positionIn(out[2]), isNear(2, 1, 1));

    // With nothing on the stack, no matrix packet is put in front of the camera.
    EXPECT_THAT(majorsOf(transformed("-t 1 0 0", {nearCamera()})), ElementsAre(6));
}

TEST_F(Orrery, ViewingWritesTheDefaultCameraAheadOfEverything) {
    const Packets out =
        transformed("-v -t 1 0 0", {Other, point(0, 2, 0), nearCamera(), point(0, 2, 0)});
    // The camera precedes even a packet that is merely copied. It is written although the model
    // brings a camera of its own later.
    ASSERT_THAT(majorsOf(out), ElementsAre(6, 254, 10, 6, 10));
    EXPECT_EQ(out[0].tag, makeTag(6, 0, 0));
    // The default eye is 16384 away along z, and the shift by 1 in x is the model matrix, now part
    // of the view.
    EXPECT_EQ(cameraOf(out[0])->viewMatrix, translation(1, 0, 16384));
    EXPECT_THAT(positionIn(out[2]), isNear(1, 2, 16384));
    // The model matrix was spent on the default camera.
    EXPECT_THAT(positionIn(out[4]), isNear(0, 2, 10));
}

TEST_F(Orrery, ViewingFoldsStackAndModelMatrixIntoTheCamera) {
    const Packets out = transformed(
        "-v -t 1 0 0", {matrixPacket(MatrixOp::Load, scaling(3)), nearCamera(), point(1, 1, 1)});
    ASSERT_THAT(majorsOf(out), ElementsAre(6, 10));
    // The point is tripled by the stack to (3, 3, 3), shifted by the model matrix to (4, 3, 3) and
    // then seen 10 deeper. Any other order gives another point: shifting before scaling would make
    // x = 6.
    EXPECT_THAT(mapped({1, 1, 1}, cameraOf(out[0])->viewMatrix), isNear(4, 3, 13));
    EXPECT_THAT(positionIn(out[1]), isNear(4, 3, 13));
}

TEST_F(Orrery, CameraOptionsOverrideEveryCamera) {
    // Once with the default camera and once with one in the model. Both must end alike, and a
    // single camera packet must come out although -v is not given.
    for (const Packets& in : {Packets{point(1, 2, 0)}, Packets{nearCamera(), point(1, 2, 0)}}) {
        // Of options that set the same thing the last one wins, so the eye is at z = 5 and -P
        // overrides -p. From there to the point (0, 0, 1) it is 4, the zDist below. Looking
        // towards smaller z with the up direction reversed keeps x and turns y over.
        const Packets out =
            transformed("-O 9 9 9 -O 0 0 5 -p 1 0 0 -P 0 0 1 -U 0 -1 0 -A -1 -S 7", in);
        ASSERT_THAT(majorsOf(out), ElementsAre(6, 10));
        const Camera camera = cameraOf(out[0]).value();
        EXPECT_EQ(camera.camFlags, 0x000C);
        EXPECT_EQ(camera.zDist, 4);
        EXPECT_EQ(camera.projType, Projection::Parallel);
        EXPECT_EQ(camera.ppSize, 7);
        EXPECT_THAT(positionIn(out[1]), isNear(1, -2, 5));
    }
    // With the usual up direction the same view mirrors x and keeps y.
    EXPECT_THAT(positionIn(transformed("-O 0 0 5 -p 0 0 -1", {point(1, 2, 0)}).at(1)),
                isNear(-1, 2, 5));
    EXPECT_EQ(messages(), "");
}

TEST_F(Orrery, ListIsViewedOnlyOnceButCanStillBeModelled) {
    const Packets viewed = transformed("-v", {nearCamera(), point(1, 2, 3)});
    // A second viewing must leave the list as it was, or the camera's shift would be added twice.
    EXPECT_EQ(transformed("-v", viewed).at(1), viewed.at(1));
    EXPECT_EQ(messages(), "orrery: WARNING vertex list has already been viewed\n");
    // The first viewing left the point at (1, 2, 13), and modelling adds its shift to that.
    EXPECT_THAT(positionIn(transformed("-t 1 0 0", viewed).at(1)), isNear(2, 2, 13));
}

TEST_F(Orrery, IntegerListsComeOutAsFloatsAndEmptyOnesAsHeaders) {
    VertList integers = newVertList(1, 2, 2, DataType::Integer).value();
    // Two 16-bit little-endian integers, 3 and -1. The shift by 5 and 0 makes them 8 and -1.
    integers.data = {3, 0, 0xFF, 0xFF};
    VertList expected = floatVertList(2, {8, -1});
    // A list of x and y alone has one z for all its vertices, so the shift by 7 ends up here.
    expected.zPlane = 7;
    const Packet empty = vertListPacket(floatVertList(6, {}));
    EXPECT_EQ(transformed("-t 5 0 7", {vertListPacket(integers), empty}),
              (Packets{vertListPacket(expected), empty}));
}

TEST_F(Orrery, PacketsThatTheMatchPassesOverAreCopied) {
    const Packet matrix = matrixPacket(MatrixOp::Load, scaling(3));
    const Packet unselected = vertListPacket(floatVertList(2, {1, 1}), 0, 9);
    // The matrix is copied and not absorbed. The point at the origin would not show a scaling, but
    // its normal would have grown from 1 to 3.
    EXPECT_EQ(transformed("-t 1 0 0 M=10,v=4", {matrix, unselected, point(0, 0, 0)}),
              (Packets{matrix, unselected, point(1, 0, 0)}));
}

TEST_F(Orrery, DamagedModelFailsAndLeavesNoOutputThatLooksWhole) {
    const auto cut = [](const Packet& packet, std::size_t size) {
        base::Bytes bytes = encodePackets({Other, packet});
        // The sound packet in front takes 12 bytes, so `size` counts the bytes kept of the second
        // packet.
        bytes.resize(12 + size);
        return bytes;
    };
    // Which function complains depends on how far the cut lets the work go. 5 of 8 header bytes
    // lack 3; a load fetches its matrix, while a push alone skips it; and the 24 bytes are one
    // vertex of six floats. The last two cases are complete enough to read but make no sense.
    const std::vector<std::pair<base::Bytes, const char*>> cases = {
        {cut(Other, 5), "nextFetchItem: premature EOF (3 bytes requested)\n"},
        {cut(nearCamera(), 8), "filterPackets: premature EOF\n"},
        {cut(nearCamera(), 100), "fetchItem: premature EOF (164 bytes requested)\n"},
        {cut(point(1, 2, 3), 90), "fetchItem: premature EOF (24 bytes requested)\n"},
        {cut(matrixPacket(MatrixOp::Load, Identity), 40), "nextFetchItem: premature EOF"},
        {cut(matrixPacket(MatrixOp::Push, Identity), 40), "skipItem: premature EOF\n"},
        {cut(matrixPacket(MatrixOp::Pop), 8), "POP_MATRIX: Matrix stack empty!\n"},
        {cut(vertListPacket(*newVertList(1, 2, 1, DataType{9})), 84),
         "convVertList: unknown conversion (9 -> 2)\n"},
    };
    for (const auto& [bytes, message] : cases) {
        EXPECT_EQ(run("", bytes), 35) << message;
        EXPECT_THAT(messages(), StartsWith(message));
        // The packet before the damage was sound. Left in the file by itself, it would read as a
        // complete model.
        EXPECT_EQ(readHostText("out"), "");
    }
}

} // namespace
} // namespace tools
