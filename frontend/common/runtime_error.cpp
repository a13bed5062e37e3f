#include "frontend/common/runtime_error.h"

#include <array>
#include <cstdio>

// The linker's name for the first byte of the program.
extern "C" const char ProgramImage __asm__("__executable_start");

namespace frontend {
namespace {

// Counted from the start of the program, it is the same in every run and addr2line can place it.
std::uint32_t OffsetInProgram(const void* code) {
    return reinterpret_cast<std::uintptr_t>(code) - reinterpret_cast<std::uintptr_t>(&ProgramImage);
}

ErrorNumber NumberOf(dos::Code code) {
    switch (code) {
    case dos::Code::ReadFault: return ErrorNumber::DiskRead;
    case dos::Code::WriteFault:
    case dos::Code::DiskFull: return ErrorNumber::DiskWrite;
    case dos::Code::NotReady: return ErrorNumber::DriveNotReady;
    default: return static_cast<ErrorNumber>(code);
    }
}

} // namespace

RuntimeError::RuntimeError(ErrorNumber number, const std::string& detail)
    : std::runtime_error(detail), number_(number),
      address_(OffsetInProgram(__builtin_return_address(0))) {}

RuntimeError::RuntimeError(const dos::Error& cause)
    : RuntimeError(NumberOf(cause.code()), cause.what()) {}

std::string RuntimeError::Report() const {
    std::array<char, 40> text{};
    std::snprintf(text.data(), text.size(), "Runtime error %d at %04X:%04X.", Number(),
                  address_ >> 16U, address_ & 0xFFFFU);
    return text.data();
}

int CheckRange(int value, int lowest, int highest) {
    if (value < lowest || value > highest) {
        throw RuntimeError(ErrorNumber::RangeCheck);
    }
    return value;
}

} // namespace frontend
