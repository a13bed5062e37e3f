// The two ways in which a front end stops early. Both unwind to RunFrontEnd, which also turns
// dos::Error, base::OutOfBytes, std::out_of_range and std::bad_alloc into run-time errors.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/dos/error.h"

namespace frontend {

// Also the exit code. The numbers below 100 are those of dos::Code.
enum class ErrorNumber : std::uint8_t {
    DiskRead = 100, // a file is shorter than its record
    DiskWrite = 101,
    InvalidNumericFormat = 106,
    DriveNotReady = 152,
    DivisionByZero = 200,
    RangeCheck = 201,
    HeapOverflow = 203,
    FloatingPointOverflow = 205,
    InvalidFloatingPoint = 207,
};

// what() is the detail, which may be empty.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(ErrorNumber number, const std::string& detail = {});
    explicit RuntimeError(const dos::Error& cause);

    int Number() const { return static_cast<int>(number_); }

    // "Runtime error 201 at 0001:4F2A."
    std::string Report() const;

private:
    ErrorNumber number_;
    std::uint32_t address_;
};

// Gives the value back, or throws the range-check error.
int CheckRange(int value, int lowest, int highest);

// No std::exception, so that no handler of failures swallows it.
struct Halted {};

// Ends the program with exit code 0. The caller has said why.
[[noreturn]] inline void Halt() { throw Halted(); }

} // namespace frontend
