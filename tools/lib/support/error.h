// The channel of every message of a tool, and the way out after a fatal one.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "tools/lib/support/format.h"

namespace tools {

// The exit codes that the libraries give. A tool adds its own.
struct ExitCode {
    static constexpr int Success = 0;
    static constexpr int Fatal = 1; // out of memory, a failed element stream, no error file
    static constexpr int NoInterruptHandler = 8;
    static constexpr int Interrupted = 9;
    static constexpr int CannotOpen = 10;
    static constexpr int CannotCreate = 11;
    static constexpr int ReadFailed = 13;
    static constexpr int WriteFailed = 14;
    static constexpr int NoCamera = 56;
    static constexpr int Usage = 90;
};

// What ourExit throws and runTool catches. It is no std::exception, so nothing swallows it.
struct Exit {
    int code = 0;
};

[[noreturn]] void ourExit(int code);

void writeMessage(std::string_view format, FormatArguments arguments);

// Writes to where the setting ERROR says: "STDERR" (the default), "STDOUT" or a file, which the
// first message of a run empties. The format brings its own line end. Exits with 1 when the file
// cannot be opened, so a destructor that reports has to catch Exit.
template <typename... Values> void Error(std::string_view format, const Values&... values) {
    writeMessage(format, std::array<FormatArgument, sizeof...(Values)>{values...});
}

// The next message is the first of a run again.
void resetErrorChannel();

// While one lives, messages are collected in it instead of being written.
class ErrorCapture {
public:
    ErrorCapture();
    ~ErrorCapture();
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    // The messages since the last call.
    std::string take() { return std::exchange(text_, {}); }

private:
    std::string text_;
    std::string* outer_;
};

} // namespace tools
