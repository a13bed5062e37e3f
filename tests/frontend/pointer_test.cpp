/*
 * Checks how mouse and tablet input turns into positions that count upward from the bottom of a
 * 640 x 480 screen. The mouse is simulated, while the tablet's bytes travel through a real
 * pseudo-terminal: the test writes packets at one end, and ReadPointer takes them from the port at
 * the other. Set-up bytes go the opposite way and are read back with Received.
 */
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>

#include "frontend/common/runtime_error.h"
#include "frontend/graphics/display.h"
#include "frontend/graphics/pointer.h"
#include "tests/frontend/fixture.h"

namespace frontend {
namespace {

using Mouse = testing_support::FrontEndTest;

TEST_F(Mouse, CountsYUpward) {
    SetDisplayMode(ScreenMode::Vga640x480x16);
    pc.pointAtPixel(639, 0);
    EXPECT_EQ(ReadPointer(station, Wait::No).Position, (Point{639, 479}));
    pc.pointAtPixel(100, 400);
    EXPECT_EQ(ReadPointer(station, Wait::No).Position, (Point{100, 79}));
    SetPointerPosition(station, {CentreX, 10});
    EXPECT_EQ(ReadPointer(station, Wait::No).Position, (Point{319, 10}));
}

TEST_F(Mouse, WithoutADriverTheProgramHalts) {
    machine::current().mouse.installed = false;
    EXPECT_THROW(run([&] { InitPointer(station); }), Halted);
    EXPECT_TRUE(pc.shows("Mouse driver not loaded or mouse not connedted, system halted"));
}

// The test plays the tablet, at the far end of a pseudo-terminal.
class TabletOnCom3 : public testing_support::FrontEndTest {
protected:
    // The member initialiser has opened line_ before this body runs. The port is found through the
    // variable, so it must be set before the first use of the pointer.
    TabletOnCom3() {
        unlockpt(line_);
        setenv("TALO_COM3", ptsname(line_), 1);
        station.Input = {PointerDevice::TabletT510C, 3};
    }
    ~TabletOnCom3() override { close(line_); }

    base::Bytes Received(std::size_t count) const {
        base::Bytes bytes(count);
        // A terminal may hand over fewer bytes than asked for, so they are read singly. The read
        // blocks until a byte comes.
        for (std::uint8_t& byte : bytes) {
            EXPECT_EQ(read(line_, &byte, 1), 1);
        }
        return bytes;
    }

    // Returns when all of it waits in the port, which must be empty.
    void Send(const base::Bytes& bytes) const {
        ASSERT_EQ(write(line_, bytes.data(), bytes.size()), std::ssize(bytes));
        // A second opening of the port lets FIONREAD count the waiting bytes without taking them.
        // Bytes left from before would be counted too and end the wait early.
        const int port = open(ptsname(line_), O_RDONLY | O_NOCTTY);
        for (int waiting = 0; waiting < std::ssize(bytes); std::this_thread::yield()) {
            ioctl(port, FIONREAD, &waiting);
        }
        close(port);
    }

private:
    int line_ = posix_openpt(O_RDWR | O_NOCTTY);
};

TEST_F(TabletOnCom3, GetsItsModelsSetUpBytes) {
    InitPointer(station);
    // These eight must be taken before the next set-up, or they would stand in front of its seven.
    EXPECT_EQ(Received(8), (base::Bytes{0, '@', 0x72, 0, 0x0A, 0x3C, 0x0C, 0x62}));
    station.Input.InputDevice = PointerDevice::SecondTablet;
    InitPointer(station);
    EXPECT_EQ(Received(7), (base::Bytes{0, '@', 0x72, 0, 0x0A, 0, 0x0A}));
}

TEST_F(TabletOnCom3, PacketsBecomePixelsWithAMargin) {
    InitPointer(station);
    // A first byte of 0x80 or more starts a packet; x and y follow, each with its low seven bits
    // first: 0x7A + 9 * 128 = 1274. Readings near the ends fall in the margin and are held at the
    // edge, so x = 100 already gives 0.
    const std::vector<std::pair<base::Bytes, Point>> cases{
        {{0x80, 0x7A, 0x09, 0x7A, 0x09}, {320, 240}},           // 1274 is half way
        {{0x12, 0x34, 0x80, 0x74, 0x13, 0x00, 0x00}, {639, 0}}, // after the end of a torn packet
        {{0x80, 0x64, 0x00, 0x7F, 0x7F}, {0, 479}},
    };
    for (const auto& [bytes, position] : cases) {
        Send(bytes);
        EXPECT_EQ(ReadPointer(station, Wait::No).Position, position);
    }
}

TEST_F(TabletOnCom3, ABacklogLosesItsMovesButNotItsClicks) {
    InitPointer(station);
    base::ByteWriter stream;
    for (const auto& [buttons, xHigh] :
         {std::pair{0, 3}, {0, 4}, {1, 5}, {3, 6}, {2, 7}, {0, 8}, {0, 9}, {0, 10}}) {
        stream.u8(0x80 + buttons).u8(0).u8(xHigh).zeros(2);
    }
    Send(stream.bytes());
    // The click takes its place from the first pressed packet, 5 * 128 = 640, and gathers the
    // buttons 1, 3 and 2 into Both. The next read skips to the newest packet, 1280. Because of the
    // margin 640 gives 136, where plain scaling would give 160.
    const PointerState click = ReadPointer(station, Wait::ForRelease);
    EXPECT_EQ(click.Buttons, Button::Both);
    EXPECT_EQ(click.Position.X, 136); // 640 of 2548
    EXPECT_EQ(ReadPointer(station, Wait::No).Position.X, 322);
}

TEST_F(TabletOnCom3, AnUnboundPortIsAnErrorAndNoHang) {
    // The fixture binds a device to port 3 only.
    station.Input.ComPort = 1;
    EXPECT_THROW(ReadPointer(station, Wait::No), dos::Error);
}

} // namespace
} // namespace frontend
