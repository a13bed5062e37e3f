// The driver of the serial digitising tablet, which streams the puck's state in 5-byte packets.
#pragma once

#include "platform/base/bytes.h"
#include "platform/devices/serial.h"

namespace frontend {

struct TabletPacket {
    int Buttons = 0; // 0..7
    int X = 0;       // 14 bits
    int Y = 0;       // 14 bits, growing upward
};

class Tablet {
public:
    explicit Tablet(int comPort) : port_(comPort) {}

    // Wakes the tablet and sends its model's set-up bytes.
    void SetUp(base::ByteView setUpBytes) const;

    // Waits for a packet. Of those that have piled up it passes over all that merely moved the
    // puck, so that the pointer neither lags nor loses a click.
    TabletPacket ReadPacket();

private:
    TabletPacket NextPacket() const;

    serial::Port port_;
    int lastButtons_ = 0;
};

} // namespace frontend
