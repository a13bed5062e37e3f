// A buffered stream over a file or a piece of memory that hands out items in place in its buffer.
// An operation that fails says why through Error and gives false or nothing; none ends the run.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/base/bytes.h"
#include "platform/dos/file.h"
#include "tools/lib/support/error.h"
#include "tools/lib/support/object.h"

namespace tools {

enum class StreamMode : std::uint8_t { Read = 0x10, Write = 0x20 };
enum class Whence : std::uint8_t { Start, Current };

// Made by fOpenStream or sOpenStream. Once it has failed, every later fetch, store and seek fails.
class Stream final : public Object {
public:
    Stream(dos::File file, std::size_t bufferSize, StreamMode mode);
    Stream(base::ByteSpan string, StreamMode mode);
    Stream(std::size_t stringSize, StreamMode mode);

    // Writes out what is left unless the run is ending in failure. A writer that cares whether
    // that worked calls closeStream.
    ~Stream() override;

    // Writes out the buffer and closes the file.
    [[nodiscard]] bool closeStream();

    bool failed() const { return failed_; }
    bool ended() const { return ended_; }
    std::uint64_t totBytes() const { return totBytes_; } // the position
    const dos::File* file() const { return file_ ? &*file_ : nullptr; }
    base::ByteView buffer() const { return buffer_; }

    // Steps over bytes that nextFetchItem or nextStoreItem handed out.
    void consume(std::size_t count) {
        next_ += count;
        bufCnt_ -= count;
        totBytes_ += count;
    }

    // --- Reading. Meeting the end in front of an item is quiet; inside one, it is a failure.

    // The next bytes, lying together in the buffer and not yet consumed.
    std::optional<base::ByteView> nextFetchItem(std::size_t count);
    [[nodiscard]] bool fetchItem(base::ByteSpan item);
    std::optional<std::uint8_t> fillBuf(); // fetches one byte

    // Fetches `count` bytes into a vector that grows as they arrive, so that a size which a file
    // merely claims costs nothing.
    template <typename Vector> [[nodiscard]] bool fetchGrowing(Vector& item, std::size_t count) {
        constexpr std::size_t TakenOnTrust = 1 << 20;
        std::size_t held = 0;
        do {
            const std::size_t size = std::min(count, std::max(2 * held, TakenOnTrust));
            item.reserve(size);
            item.resize(size);
            if (!fetchItem(base::ByteSpan(item).subspan(held))) {
                return false;
            }
            held = size;
        } while (held < count);
        return true;
    }

    // From the file, past the buffer. Gives the number of bytes that arrived.
    std::size_t readStream(base::ByteSpan bytes);

    // For these two the end is always a failure.
    [[nodiscard]] bool copyItem(Stream& destination, std::size_t count);
    [[nodiscard]] bool skipItem(std::size_t count);

    // --- Writing

    // Room for the next bytes together in the buffer, not yet consumed.
    std::optional<base::ByteSpan> nextStoreItem(std::size_t count);
    [[nodiscard]] bool storeItem(base::ByteView item);
    [[nodiscard]] bool flushBuf(std::uint8_t byte); // stores one byte
    [[nodiscard]] bool flushStream();

    // --- Positioning

    // Gives the new position. A pipe can only be read forward from where it is.
    std::optional<std::uint64_t> seekStream(std::int64_t offset, Whence whence);

    // Step to an even position, over a pad byte. The last one of a file may be missing.
    [[nodiscard]] bool alignSrcStream();
    [[nodiscard]] bool alignDstStream();

    // Reports, marks the stream as failed, and gives false.
    template <typename... Values> bool fail(std::string_view format, const Values&... values) {
        Error(format, values...);
        failed_ = true;
        return false;
    }

    void dumpStream() const;

private:
    bool stopped() const { return failed_ || ended_; }
    base::ByteSpan pending() const { return buffer_.subspan(next_, bufCnt_); }
    std::size_t cutOff() const;

    void endPrematurely(std::string_view operation, std::size_t requested);
    void end();

    bool refill(std::size_t count);
    bool fetchBeyondBuffer(base::ByteSpan item);
    bool storeBeyondBuffer(base::ByteView item);
    bool writeThrough(base::ByteView bytes, std::string_view failure);
    bool stringSeek(std::int64_t position);
    bool fileSeek(std::int64_t position);
    bool pipeSeek(std::int64_t offset, Whence whence);

    std::optional<dos::File> file_; // nothing for a string
    Buffer<std::uint8_t> ownBuffer_;
    base::ByteSpan buffer_;
    std::size_t next_ = 0;   // in the buffer: the next byte to hand out or to fill
    std::size_t bufCnt_ = 0; // from there on: bytes not yet handed out, or room
    std::uint64_t totBytes_ = 0;
    StreamMode mode_;
    bool failed_ = false;
    bool ended_ = false;
};

// Most items are small and lie within the buffer, so that case is inline.

inline std::optional<base::ByteView> Stream::nextFetchItem(std::size_t count) {
    if (stopped() || (bufCnt_ < count && !refill(count))) {
        return std::nullopt;
    }
    return pending().first(count);
}

inline bool Stream::fetchItem(base::ByteSpan item) {
    if (stopped() || bufCnt_ < item.size()) {
        return fetchBeyondBuffer(item);
    }
    std::copy_n(pending().data(), item.size(), item.data());
    consume(item.size());
    return true;
}

inline bool Stream::storeItem(base::ByteView item) {
    if (stopped() || bufCnt_ < item.size() || item.empty()) {
        return storeBeyondBuffer(item);
    }
    std::copy_n(item.data(), item.size(), pending().data());
    consume(item.size());
    return true;
}

inline constexpr int StreamBufferSize = 4096;

// The stream takes the file over.
Ref<Stream> fOpenStream(std::optional<dos::File> file, int bufferSize, StreamMode mode);

// Over the caller's memory, or over `size` bytes of its own.
Ref<Stream> sOpenStream(base::ByteSpan string, StreamMode mode);
Ref<Stream> sOpenStream(int size, StreamMode mode);

} // namespace tools
