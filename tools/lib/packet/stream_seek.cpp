/*
 * Moves the position of a stream. seekStream turns the request into a position counted from where
 * the stream began, then leaves the move to stringSeek, fileSeek or pipeSeek, depending on what
 * lies underneath. A file being written is flushed first, so that buffered bytes land at the old
 * position.
 */
#include <algorithm>

#include "tools/lib/packet/stream.h"

namespace tools {

std::optional<std::uint64_t> Stream::seekStream(std::int64_t offset, Whence whence) {
    if (failed_) {
        return std::nullopt;
    }
    if (whence != Whence::Start && whence != Whence::Current) {
        Error("seekStream: unknown seek mode (%d)\n", whence);
        return std::nullopt;
    }
    const std::int64_t position =
        whence == Whence::Start ? offset : static_cast<std::int64_t>(totBytes_) + offset;
    bool arrived = false;
    if (!file_) {
        arrived = stringSeek(position);
    } else if (mode_ == StreamMode::Read || flushStream()) {
        arrived = file_->isRegular() ? fileSeek(position) : pipeSeek(offset, whence);
    }
    if (!arrived) {
        return std::nullopt;
    }
    // Set only now, since fileSeek needs the old position and pipeSeek advances it while reading.
    totBytes_ = static_cast<std::uint64_t>(position);
    return totBytes_;
}

bool Stream::stringSeek(std::int64_t position) {
    // The position just behind the last byte is refused too: in 10 bytes, 9 is the highest.
    if (position < 0 || position >= std::ssize(buffer_)) {
        bufCnt_ = 0;
        return fail("seekStream: (%ld) not in string\n", position);
    }
    next_ = static_cast<std::size_t>(position);
    bufCnt_ = buffer_.size() - next_;
    return true;
}

bool Stream::fileSeek(std::int64_t position) {
    // The stream need not have begun at the start of its file, as with a redirected standard input.
    const std::size_t readAhead = mode_ == StreamMode::Read ? bufCnt_ : 0;
    // Must be computed before the buffer is dropped. If a file stood at 100 when the stream began,
    // and 4096 bytes were read and 10 consumed, then 4196 - 4086 - 10 gives 100 again. For a
    // writer bufCnt_ is room, not data, hence the 0 above.
    const std::uint64_t origin = file_->position() - readAhead - totBytes_;
    next_ = 0;
    bufCnt_ = 0;
    try {
        if (position >= 0) {
            file_->seek(origin + static_cast<std::uint64_t>(position));
            return true;
        }
    } catch (const dos::Error&) { // reported below
    }
    return fail("seekStream: file seek error (%ld)\n", position);
}

bool Stream::pipeSeek(std::int64_t offset, Whence whence) {
    // Even offset 0 is refused here, whereas from the current position it succeeds and does
    // nothing.
    if (whence == Whence::Start) {
        return fail("pipeSeek: cannot seek relative to stream begin\n");
    }
    if (offset < 0) {
        return fail("pipeSeek: cannot seek backwards (%ld)\n", offset);
    }
    if (offset > 0 && mode_ == StreamMode::Write) {
        return fail("pipeSeek: cannot seek in an output stream\n");
    }
    for (auto rest = static_cast<std::size_t>(offset); rest > 0;) {
        const auto piece = nextFetchItem(std::min(rest, buffer_.size()));
        if (!piece) {
            // A pipe that ends between two pieces ends quietly and the seek still succeeds; the
            // next fetch then gives nothing. An end inside a piece has failed the stream.
            break;
        }
        consume(piece->size());
        rest -= piece->size();
    }
    return !failed_;
}

} // namespace tools
