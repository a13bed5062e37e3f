// Blocks of extended memory. Every failure of the driver is fatal.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/devices/xms.h"

namespace frontend {

// Empty for a code that has no text.
std::string_view XmsErrorText(xms::Status code);

// Returns for Status::Ok. Otherwise shows the memory failure, waits for a key and halts, which
// releases the program's blocks.
void ReportXmsError(xms::Status code);

std::uint16_t XmsLargestFreeKb();

class XmsBlock {
public:
    explicit XmsBlock(std::uint16_t sizeKb);
    ~XmsBlock();
    XmsBlock(const XmsBlock&) = delete;
    XmsBlock& operator=(const XmsBlock&) = delete;

    // Of any length: the driver moves whole words, but no byte beside these is changed.
    void Read(std::uint32_t offset, base::ByteSpan bytes) const;
    void Write(std::uint32_t offset, base::ByteView bytes) const;

private:
    xms::Handle handle_ = 0;
};

} // namespace frontend
