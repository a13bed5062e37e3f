// The serial ports COM1 to COM4. The variables TALO_COM1 to TALO_COM4 bind them to host devices.
#pragma once

#include <cstdint>

#include "platform/base/bytes.h"
#include "platform/dos/descriptor.h"

namespace serial {

// A port at 9600 baud with 8 data bits, odd parity and 1 stop bit. An unbound port touches
// nothing on the host and loses what is sent to it.
class Port {
public:
    // Throws dos::Error (NotReady) when the bound device cannot be opened.
    explicit Port(int number);

    void send(base::ByteView bytes) const;

    // Waits for a byte. Throws dos::Error (NotReady), naming the port and its variable, when the
    // port is unbound or its device has gone.
    std::uint8_t receive() const;

    // How many bytes have arrived unread. Unlike a UART, the host keeps them all.
    std::size_t backlog() const;

private:
    int number_;
    dos::Descriptor device_;
};

} // namespace serial
