/*
 * Exercises the mouse, extended memory, the serial port and the printer through the calls that
 * programs use. The host's side is played by the emulated machine, a pseudo-terminal or plain
 * files, and environment variables set the memory's size and the devices behind the ports. Errors
 * matter as much as results: status codes for memory, exceptions for the serial port.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>

#include "platform/console/console.h"
#include "platform/devices/mouse.h"
#include "platform/devices/printer.h"
#include "platform/devices/serial.h"
#include "platform/devices/xms.h"
#include "tests/platform/failure.h"
#include "tests/support/pc.h"

namespace {

using namespace testing_support;

TEST(Mouse, PutsTextCellsWhereMenusLookForThemAndReachesEveryEdge) {
    Pc pc;
    mouse::setRanges(79, 24);
    const auto at = [&](int column, int row) {
        pc.pointAtCell(column, row);
        const mouse::State state = mouse::read();
        return std::pair(state.x, state.y);
    };
    for (int row = 2; row <= 24; ++row) {
        // Cells are counted from 1. Columns come back counted from 0, but rows 2 to 24 come back
        // as their own number; the corners below show that row 1 still gives 0 and row 25 gives
        // 24.
        EXPECT_EQ(at(3 * row, row), std::pair(3 * row - 1, row));
    }
    EXPECT_EQ(at(1, 1), std::pair(0, 0));
    EXPECT_EQ(at(80, 25), std::pair(79, 24));
}

TEST(Mouse, ShowsEveryQuickClickWhereItWasMade) {
    Pc pc;
    mouse::setRanges(79, 24);
    for (const int column : {11, 21}) {
        pc.pointAtCell(column, 5);
        pc.click(column == 11 ? Buttons::Left : Buttons::Both);
    }
    // The pointer has moved on before the program first reads it, so both clicks must be reported
    // from where they were made.
    pc.pointAtCell(31, 5);

    std::vector<std::pair<int, int>> presses;
    pc.start([&] {
        for (int held = 0; !console::keyWaiting();) {
            const mouse::State state = mouse::read();
            // Exchanging the old state for the new counts a press only when the buttons go from
            // none to some, however often the loop sees them held.
            if (std::exchange(held, state.buttons) == 0 && state.buttons != 0) {
                presses.emplace_back(state.x, state.buttons);
            }
        }
    });
    pc.press('q');
    pc.finish();
    EXPECT_EQ(presses, (std::vector<std::pair<int, int>>{{10, 1}, {20, 3}}));
}

TEST(Mouse, StaysWhereAProgramPutItUntilItIsMoved) {
    Pc pc;
    mouse::moveTo(100, 200);
    EXPECT_EQ(mouse::read().y, 200);
    pc.pointAtCell(1, 1);
    EXPECT_EQ(mouse::read().y, 0);
}

TEST(ExtendedMemory, KeepsItsBlocksApartAndAnswersWithTheDriversCodes) {
    using enum xms::Status;
    const SavedEnvironment saved;
    setenv("TALO_XMS_KB", "3", 1);
    xms::Handle small = 0;
    xms::Handle large = 0;
    ASSERT_EQ(xms::allocate(1, small), Ok);
    EXPECT_EQ(xms::allocate(3, large), OutOfMemory);
    ASSERT_EQ(xms::allocate(2, large), Ok);
    std::uint16_t kb = 77;
    // All 3 KB are taken by now. A failed query must leave its output as it was, hence the 77.
    EXPECT_EQ(xms::queryFree(kb, kb), OutOfMemory);
    EXPECT_EQ(kb, 77);

    base::Bytes pair{1, 2};
    EXPECT_EQ(xms::write(small, 1022, pair), Ok);
    EXPECT_EQ(xms::write(large, 1022, base::Bytes{3, 4}), Ok);
    // The block is 1024 bytes, so two bytes at 1022 just fit and at 1023 do not. Odd lengths are
    // refused as well.
    EXPECT_EQ(xms::write(small, 1023, pair), InvalidLength);
    EXPECT_EQ(xms::write(small, 0, base::Bytes(3)), InvalidLength);
    EXPECT_EQ(xms::write(small, 2000, pair), InvalidDestinationOffset);
    EXPECT_EQ(xms::read(small, 1021, pair), Ok);
    // Byte 1021 was never written and is zero; byte 1022 still holds the 1, untouched by the write
    // at the same offset of the other block.
    EXPECT_EQ(pair, (base::Bytes{0, 1}));

    EXPECT_EQ(xms::release(small), Ok);
    EXPECT_EQ(xms::release(large), Ok);
    EXPECT_EQ(xms::release(large), InvalidHandle);
    EXPECT_EQ(xms::read(large, 0, pair), InvalidSourceHandle);
    setenv("TALO_XMS_KB", "0", 1);
    EXPECT_EQ(xms::allocate(0, small), NotImplemented);
}

TEST(SerialPort, TalksToItsDeviceAndFailsWithoutOne) {
    const SavedEnvironment saved;
    dos::Descriptor peer(posix_openpt(O_RDWR | O_NOCTTY));
    ASSERT_EQ(unlockpt(peer.number()), 0);
    setenv("TALO_COM3", ptsname(peer.number()), 1);
    const serial::Port port(3);

    termios settings{};
    // Both ends of a pseudo-terminal share their settings, so the speed that the port has set can
    // be read from this end.
    tcgetattr(peer.number(), &settings);
    EXPECT_EQ(cfgetispeed(&settings), static_cast<speed_t>(B9600));
    port.send(base::asBytes("\n"));
    char echo = 0;
    ASSERT_EQ(read(peer.number(), &echo, 1), 1);
    ASSERT_EQ(write(peer.number(), &echo, 1), 1);
    EXPECT_EQ(port.receive(), '\n');

    // Closing this end hangs up the line, which the port must report as an error instead of
    // waiting.
    peer.close();
    EXPECT_EQ(failureOf([&] { port.receive(); }), dos::Code::NotReady);
    unsetenv("TALO_COM3");
    // Without a device, sending is silently accepted, while receiving fails.
    serial::Port(3).send(base::asBytes("lost"));
    EXPECT_EQ(failureOf([] { serial::Port(3).receive(); }), dos::Code::NotReady);
}

TEST(Printer, AppendsToItsFileOrToTheDeviceThatIsSet) {
    const Pc pc;
    printer::open().write("one ");
    printer::open().write("two");
    // The variable is set between two openings, so the third text shows that it is looked up anew.
    setenv("TALO_LPT1", (pc.home() / "device").c_str(), 1);
    printer::open().write("three");
    EXPECT_EQ(readHostText(pc.home() / "lpt1.txt"), "one two");
    EXPECT_EQ(readHostText(pc.home() / "device"), "three");
}

} // namespace
