// How a DOS service fails, and the two ways in which a program is ended from outside.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace dos {

enum class Code : std::uint8_t {
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    NotEnoughMemory = 8,
    BadFormat = 11,
    InvalidDrive = 15,
    NotSameDevice = 17,
    NotReady = 21,
    SeekFailed = 25,
    WriteFault = 29,
    ReadFault = 30,
    DiskFull = 39,
};

// The code in words: "File not found".
std::string_view describe(Code code);

// what() is the code in words and the path or device that it is about.
class Error : public std::runtime_error {
public:
    Error(Code code, std::string_view subject);

    Code code() const { return code_; }

private:
    Code code_;
};

// These two are no std::exception, so that no handler of failures swallows them on their way to
// programMain.
struct Break {};    // Ctrl-C, under BreakMode::Unwind
struct Shutdown {}; // the machine is switched off; thrown by every wait, never by file access

} // namespace dos
