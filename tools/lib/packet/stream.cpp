/*
 * Opens, closes and reports on streams. The open functions check their arguments and then
 * construct; a file stream starts with bufCnt_ 0, so its first fetch or store leaves the inline
 * path, while a string has its whole length at hand at once. closeStream flushes, ends the stream
 * and gives up the file, and the destructor falls back on it for writers. Failures set failed_,
 * the end sets ended_, and either one stops later fetches and stores.
 */
#include "tools/lib/packet/stream.h"

#include <algorithm>
#include <exception>

namespace tools {
namespace {

// Items above this size move between the caller's memory and the file without the buffer.
constexpr std::size_t MaxCutOff = 2048;

bool isSound(std::string_view operation, std::int64_t size, StreamMode mode) {
    // Sizes are tested while still signed, before a constructor takes them as std::size_t.
    if (size <= 0) {
        Error("%s: buffer size <= 0 (%d)\n", operation, size);
        return false;
    }
    if (mode != StreamMode::Read && mode != StreamMode::Write) {
        Error("%s: unknown r/w mode (%d)\n", operation, mode);
        return false;
    }
    return true;
}

std::uintptr_t address(const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); }

} // namespace

// Takes an optional so that the result of a failed open can be passed straight in.
Ref<Stream> fOpenStream(std::optional<dos::File> file, int bufferSize, StreamMode mode) {
    if (!file) {
        Error("fOpenStream: bad file descriptor (%d)\n", -1);
        return nullptr;
    }
    if (!isSound("fOpenStream", bufferSize, mode)) {
        return nullptr;
    }
    return newObject<Stream>(std::move(*file), bufferSize, mode);
}

Ref<Stream> sOpenStream(base::ByteSpan string, StreamMode mode) {
    return isSound("newStream", std::ssize(string), mode) ? newObject<Stream>(string, mode)
                                                          : nullptr;
}

Ref<Stream> sOpenStream(int size, StreamMode mode) {
    return isSound("newStream", size, mode) ? newObject<Stream>(size, mode) : nullptr;
}

Stream::Stream(dos::File file, std::size_t bufferSize, StreamMode mode)
    : file_(std::move(file)), ownBuffer_(bufferSize), buffer_(ownBuffer_), mode_(mode) {}

Stream::Stream(base::ByteSpan string, StreamMode mode)
    : buffer_(string), bufCnt_(string.size()), mode_(mode) {}

Stream::Stream(std::size_t stringSize, StreamMode mode)
    : ownBuffer_(stringSize), buffer_(ownBuffer_), bufCnt_(stringSize), mode_(mode) {}

Stream::~Stream() {
    // A reader has nothing to flush, and during unwinding the output is incomplete anyway.
    if (mode_ != StreamMode::Write || std::uncaught_exceptions() > 0) {
        return;
    }
    try {
        static_cast<void>(closeStream());
    } catch (...) { // an interruption, or no error file to report to: there is nobody left to tell
    }
}

bool Stream::closeStream() {
    bool complete = mode_ == StreamMode::Read || flushStream();
    end();
    // The file leaves the stream in either case, but after a failed flush it is not closed
    // explicitly, so no second error is reported.
    if (std::optional<dos::File> file = std::exchange(file_, std::nullopt); file && complete) {
        try {
            file->close();
        } catch (const dos::Error&) {
            // The file gathers small writes, so this is where a full disk may show first.
            complete = fail("flushStream: file write error\n");
        }
    }
    return complete;
}

// With a file this never exceeds the buffer: 4096 bytes give 2048, and 512 give 512.
// fetchBeyondBuffer relies on that when it sends smaller items through the buffer.
std::size_t Stream::cutOff() const {
    return file_ ? std::min(buffer_.size(), MaxCutOff) : buffer_.size();
}

void Stream::end() {
    ended_ = true;
    // skipItem looks at bufCnt_ without asking for the end, so no bytes may seem to be left.
    bufCnt_ = 0;
}

void Stream::endPrematurely(std::string_view operation, std::size_t requested) {
    Error("%s: premature EOF (%d bytes requested)\n", operation, requested);
    // The dump comes before the state changes, to show the counters as they were at the failure.
    dumpStream();
    failed_ = true;
    end();
}

void Stream::dumpStream() const {
    // A file being read through its own buffer shows 0x02 + 0x10 + 0x40 = 0x52.
    const int flags = (file_ ? 0x02 : 0x01) | (failed_ ? 0x04 : 0) | (ended_ ? 0x08 : 0) |
                      static_cast<int>(mode_) | (ownBuffer_.empty() ? 0 : 0x40);
    Error("stream 0x%x:\n", address(this));
    Error("\tflags:\t0x%x\n", flags);
    Error("\tbufBase:\t0x%x\n", address(buffer_.data()));
    Error("\tbufPtr:\t0x%x\n", address(pending().data()));
    Error("\tbufSize:\t%d\n", buffer_.size());
    Error("\tbufCnt:\t%d\n", bufCnt_);
    Error("\tcutOff:\t%d\n", cutOff());
    Error("\ttotBytes:\t%ld\n", totBytes_);
    Error("\tfd:\t%d\n", file_ ? file_->descriptor() : -1);
}

} // namespace tools
