/*
 * Drives the tablet over a serial port, from the set-up bytes to decoded packets. NextPacket finds
 * the start of a packet by its status bit, and ReadPacket calls it until a packet is worth giving.
 */
#include "frontend/graphics/tablet.h"

#include <array>
#include <chrono>

#include "platform/console/console.h"

namespace frontend {
namespace {

constexpr std::size_t PacketSize = 5;
constexpr unsigned StatusBit = 0x80; // set in a packet's first byte alone
constexpr unsigned ButtonBits = 0x07;

// Seven bits to a byte, the low ones first.
int ReceiveCoordinate(const serial::Port& port) {
    // Two statements keep the order in which the bytes come: 4 then 3 make 3 * 128 + 4 = 388.
    const int low = port.receive() % 128;
    const int high = port.receive() % 128;
    return high * 128 + low;
}

} // namespace

void Tablet::SetUp(base::ByteView setUpBytes) const {
    port_.send(std::array<std::uint8_t, 1>{0});
    console::delay(std::chrono::milliseconds(100));
    port_.send(base::asBytes("@"));
    port_.send(setUpBytes);
}

TabletPacket Tablet::ReadPacket() {
    TabletPacket packet = NextPacket();
    // Stops at a change of buttons, and reads on only when a whole packet's bytes are waiting.
    while (packet.Buttons == lastButtons_ && port_.backlog() >= PacketSize) {
        packet = NextPacket();
    }
    lastButtons_ = packet.Buttons;
    return packet;
}

TabletPacket Tablet::NextPacket() const {
    std::uint8_t status = 0;
    while ((status & StatusBit) == 0) {
        status = port_.receive();
    }
    // Braces evaluate in order, so X is received before Y.
    return {.Buttons = static_cast<int>(status & ButtonBits),
            .X = ReceiveCoordinate(port_),
            .Y = ReceiveCoordinate(port_)};
}

} // namespace frontend
