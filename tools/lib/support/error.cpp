#include "tools/lib/support/error.h"

#include <cerrno>
#include <optional>

#include "platform/dos/program.h"
#include "tools/lib/support/settings.h"

namespace tools {
namespace {

constexpr std::size_t MaxErrorFileName = 127;

std::optional<std::string> destination; // the value of ERROR, from the first message on
std::string* capturedText = nullptr;

// The error file is a text file: on the suite's drives its lines end in CR LF, as DOS writes them.
std::string asText(std::string message) {
    if (!dos::hasMachine()) {
        return message;
    }
    for (std::size_t end = message.find('\n'); end != std::string::npos;
         end = message.find('\n', end + 2)) {
        message.insert(end, 1, '\r');
    }
    return message;
}

// The file is closed after every message, so what was said survives a crash.
void writeErrorFile(const std::string& name, bool isFirst, std::string_view format,
                    FormatArguments arguments) {
    try {
        dos::File file = isFirst ? dos::File::create(name) : dos::File::append(name);
        file.write(asText(sprintv(format, arguments)));
    } catch (const dos::Error&) {
        dos::printError(formatted("Error: Can't open error file '%s' for output!\n", name));
        ourExit(ExitCode::Fatal);
    }
}

} // namespace

void ourExit(int code) { throw Exit{code}; }

void writeMessage(std::string_view format, FormatArguments arguments) {
    if (capturedText != nullptr) {
        *capturedText += sprintv(format, arguments);
        return;
    }
    const int savedErrno = errno;
    const bool isFirst = !destination;
    if (isFirst) {
        destination = getDefault("ERROR", "STDERR").substr(0, MaxErrorFileName);
    }
    if (destination == "STDERR") {
        dos::printError(sprintv(format, arguments));
    } else if (destination == "STDOUT") {
        dos::print(sprintv(format, arguments));
    } else {
        writeErrorFile(*destination, isFirst, format, arguments);
    }
    errno = savedErrno;
}

void resetErrorChannel() { destination.reset(); }

ErrorCapture::ErrorCapture() : outer_(std::exchange(capturedText, &text_)) {}

ErrorCapture::~ErrorCapture() { capturedText = outer_; }

} // namespace tools
