#include "frontend/common/extended_memory.h"

#include <array>

#include "frontend/common/kit_calls.h"
#include "frontend/common/runtime_error.h"
#include "frontend/common/startup.h"
#include "frontend/common/waits.h"
#include "platform/console/console.h"

namespace frontend {
namespace {

using Word = std::array<std::uint8_t, 2>;

template <typename Number> Number DownToEven(Number number) { return number - number % 2; }

} // namespace

std::string_view XmsErrorText(xms::Status code) {
    switch (static_cast<int>(code)) {
    case 0x80: return "the function is not implemented";
    case 0x81: return "a VDISK device is detected";
    case 0x82: return "an A20 error occurs";
    case 0xA0: return "all extended memory is allocated";
    case 0xA3: return "SourceHandle is invalid";
    case 0xA4: return "SourcePtr is invalid";
    case 0xA5: return "DestHandle is invalid";
    case 0xA6: return "DestPtr is invalid";
    case 0xA7: return "BlockLen is invalid";
    case 0xA8: return "SourcePtr and DestPtr contain an invalid overlap";
    case 0xA9: return "a memory parity error occurs";
    default: return {};
    }
}

void ReportXmsError(xms::Status code) {
    if (code == xms::Status::Ok) {
        return;
    }
    LeaveGraphicsMode();
    console::clear();
    console::moveTo(10, 10);
    console::write("Memory failure on host computer: ");
    console::writeLine(XmsErrorText(code));
    if (IsChkmemOn()) {
        console::writeLine(XmsErrorText(code));
    }
    WaitForKey();
    Halt();
}

std::uint16_t XmsLargestFreeKb() {
    std::uint16_t totalKb = 0;
    std::uint16_t largestKb = 0;
    ReportXmsError(xms::queryFree(totalKb, largestKb));
    return largestKb;
}

XmsBlock::XmsBlock(std::uint16_t sizeKb) { ReportXmsError(xms::allocate(sizeKb, handle_)); }

XmsBlock::~XmsBlock() { xms::release(handle_); }

// An odd last byte travels in the aligned word that holds it, which never leaves the block.
void XmsBlock::Read(std::uint32_t offset, base::ByteSpan bytes) const {
    ReportXmsError(xms::read(handle_, offset, bytes.first(DownToEven(bytes.size()))));
    if (bytes.size() % 2 != 0) {
        const std::uint32_t last = offset + bytes.size() - 1;
        Word word{};
        ReportXmsError(xms::read(handle_, DownToEven(last), word));
        bytes.back() = word[last % 2];
    }
}

void XmsBlock::Write(std::uint32_t offset, base::ByteView bytes) const {
    ReportXmsError(xms::write(handle_, offset, bytes.first(DownToEven(bytes.size()))));
    if (bytes.size() % 2 != 0) {
        const std::uint32_t last = offset + bytes.size() - 1;
        Word word{};
        ReportXmsError(xms::read(handle_, DownToEven(last), word));
        word[last % 2] = bytes.back();
        ReportXmsError(xms::write(handle_, DownToEven(last), word));
    }
}

} // namespace frontend
