/*
 * Checks how a front-end program starts and ends: settings are read from the environment, and
 * failures become a message and an exit code. Start wraps a body in RunFrontEnd on the simulated
 * PC, and exitCode is valid after finish. Other tests call the start-up functions directly or
 * launch a whole program by name, and the last ones exercise extended memory.
 */
#include <gmock/gmock.h>

#include "frontend/common/defaults.h"
#include "frontend/common/extended_memory.h"
#include "frontend/common/files.h"
#include "frontend/common/runtime_error.h"
#include "frontend/common/startup.h"
#include "frontend/common/waits.h"
#include "frontend/graphics/display.h"
#include "tests/frontend/fixture.h"

namespace frontend {
namespace {

class Startup : public testing_support::FrontEndTest {
protected:
    void Start(const std::function<void()>& body) {
        // The body is copied because the program goes on after Start returns. The two arguments
        // that RunFrontEnd passes are ignored.
        pc.start([this, body] { exitCode = RunFrontEnd([&](auto&, auto&) { body(); }); });
    }

    int exitCode = -1;
};

TEST_F(Startup, OkuChoosesDeviceAndPort) {
    using enum PointerDevice;
    // Case and separator do not matter. TCOM5 leaves the port at 1, and a later TCOM2 does not
    // replace TCOM3.
    const std::vector<std::tuple<std::string, PointerDevice, int>> cases{
        {"", Mouse, 1},
        {"t510c,tcom4", TabletT510C, 4},
        {"MOUSE T510C TCOM5", Mouse, 1},
        {"T510C TCOM3 TCOM2", TabletT510C, 3},
    };
    for (const auto& [setting, device, port] : cases) {
        dos::setEnvironment("OKU", setting);
        EXPECT_EQ(InitStartup().Input.InputDevice, device) << setting;
        EXPECT_EQ(InitStartup().Input.ComPort, port) << setting;
    }
}

TEST_F(Startup, VgaChangesTheModeButNotTheGeometry) {
    dos::setEnvironment("DISPLAYCFG", "vga");
    station = InitStartup();
    EXPECT_EQ(station.Display.DisplayMode, ScreenMode::Vga320x200x256);
    EXPECT_EQ(station.Display.ModeHeight, 200);
    EXPECT_EQ(station.Geometry.MaxY(), 479);
}

TEST_F(Startup, AWrongDisplaySettingHaltsBeforeTheBody) {
    dos::setEnvironment("DISPLAYCFG", " SVGA");
    // The body fails the test if it is reached. A halt of this kind still gives exit code 0,
    // unlike the run-time errors.
    Start([] { ADD_FAILURE(); });
    pc.finish();
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(
        pc.row(1).starts_with("The environmental variable DISPLAYCFG is not set correctly"));
    EXPECT_TRUE(pc.row(3).starts_with("System halted, check your installation procedure."));
}

TEST_F(Startup, FailuresEndAsRunTimeErrors) {
    // The record reaches at least to offset 302, so 302 bytes are too few and reading it runs into
    // the end of the file.
    dos::writeFile("e:\\wk\\defaults.oku", base::Bytes(302));
    // A missing file gives 2, but a missing directory on the way to it gives 3. CheckRange fails
    // because 29 lies just above the upper limit of 28.
    const std::vector<std::pair<int, std::function<void()>>> cases{
        {2, [] { ReadTextLines("nothing.txt"); }},
        {3, [] { ReadTextLines("nowhere\\nothing.txt"); }},
        {100, [&] { ReadDefaultsRecord(station.Paths); }},
        {100, [] { base::ByteReader({}).u8(); }},
        {101, [] { throw dos::Error(dos::Code::DiskFull, "x"); }},
        {201, [] { CheckRange(29, 1, 28); }},
        {203, [] { throw std::bad_alloc(); }},
    };
    for (const auto& [number, body] : cases) {
        // Set anew for each case, as the message is expected in row 1 of a text screen.
        SetDisplayMode(ScreenMode::Text);
        Start(body);
        pc.finish();
        EXPECT_EQ(exitCode, number);
        EXPECT_THAT(pc.row(1), testing::MatchesRegex("Runtime error " + std::to_string(number) +
                                                     " at [0-9A-F]{4}:[0-9A-F]{4}\\. *"));
    }
}

TEST_F(Startup, OnlyChkmemInCapitalsShowsTheMemory) {
    dos::setEnvironment("CHKMEM", "on");
    run([] { ShowMaxAvail(); });
    EXPECT_FALSE(pc.shows("maxavail"));
    dos::setEnvironment("CHKMEM", "ON");
    run([] { ShowMaxAvail(); });
    EXPECT_THAT(pc.row(1), testing::MatchesRegex("maxavail=[1-9][0-9]* *"));
}

TEST_F(Startup, CtrlCEndsAProgramOnlyUnderChkmem) {
    pc.start("pavo");
    pc.pressCtrlC();
    EXPECT_FALSE(pc.ended());
    // The first program is still running after Ctrl+C, so the machine is switched off before the
    // next start.
    pc.switchOff();

    dos::setEnvironment("CHKMEM", "ON");
    pc.start("pavo");
    pc.pressCtrlC();
    EXPECT_EQ(pc.finish(), 256);
}

TEST_F(Startup, ExtendedMemoryTakesOddLengthsAndPlaces) {
    // The block has 1024 bytes, so the six letters fill it to its end. XYZ then replaces abc, and
    // the mark replaces f in the last byte, which leaves XYZde! from 1018 on. Extended memory
    // moves even lengths only, so the odd ones need care at their ends.
    const XmsBlock block(1);
    block.Write(1018, base::asBytes("abcdef"));
    block.Write(1018, base::asBytes("XYZ"));
    block.Write(1023, base::asBytes("!"));
    base::Bytes tail(5);
    block.Read(1019, tail);
    EXPECT_EQ(base::asText(tail), "YZde!");
}

TEST_F(Startup, AMemoryFailureHaltsAndReleasesTheBlocks) {
    dos::setEnvironment("CHKMEM", "ON");
    const int freeKb = XmsLargestFreeKb();
    Start([] {
        SetDisplayMode(ScreenMode::Vga640x480x16);
        // Both blocks are named so that the first is still held when the second asks for 1 KB; a
        // temporary would give its memory back at once.
        const XmsBlock everything(XmsLargestFreeKb());
        const XmsBlock more(1);
    });
    EXPECT_EQ(pc.textAt(10, 10, 66),
              "Memory failure on host computer: all extended memory is allocated ");
    EXPECT_TRUE(pc.row(11).starts_with("all extended memory is allocated"));
    // The program waits for a key, so that the message can be read before it ends.
    EXPECT_FALSE(pc.ended());
    pc.press(' ');
    pc.finish();
    EXPECT_EQ(exitCode, 0);
    // Equal only if the block that took everything was released on the way out.
    EXPECT_EQ(XmsLargestFreeKb(), freeKb);
}

} // namespace
} // namespace frontend
