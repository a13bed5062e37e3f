/*
 * Reads from a stream. Small items come out of the buffer, which refill tops up from the file;
 * fetchBeyondBuffer serves fetches that the inline path cannot, and sends large ones straight to
 * the caller's memory. All file reads go through readStream, which turns exceptions into a failed
 * stream and marks the end. totBytes_ has to advance with every byte handed out, because alignment
 * and seeking are computed from it.
 */
#include <algorithm>
#include <cstring>

#include "tools/lib/packet/stream.h"

namespace tools {

// Makes the buffer hold at least `count` bytes, which it does not yet.
bool Stream::refill(std::size_t count) {
    const std::size_t left = bufCnt_;
    std::size_t arrived = 0;
    if (file_) {
        if (count > buffer_.size()) {
            return fail("nextFetchItem: item too big for stream buffer (%u > %d)\n", count,
                        buffer_.size());
        }
        // The unread bytes move to the front to make room behind them, so views handed out earlier
        // no longer hold. With 3 bytes left in a buffer of 4096, up to 4093 are read.
        std::memmove(buffer_.data(), pending().data(), left);
        next_ = 0;
        arrived = readStream(buffer_.subspan(left));
    }
    if (left + arrived >= count) {
        bufCnt_ += arrived;
        return true;
    }
    // Nothing at all means the end lies in front of the item, which is quiet; a part of it is a
    // failure.
    if (left + arrived == 0) {
        end();
    } else {
        endPrematurely("nextFetchItem", file_ ? count - left : count);
    }
    return false;
}

bool Stream::fetchBeyondBuffer(base::ByteSpan item) {
    if (stopped()) {
        return false;
    }
    base::ByteSpan rest = item;
    const auto deliver = [&](base::ByteView bytes) {
        std::copy_n(bytes.data(), bytes.size(), rest.data());
        consume(bytes.size());
        rest = rest.subspan(bytes.size());
    };
    deliver(pending());
    // With 500 bytes buffered, an item of 3000 leaves 2500, more than the cutoff of 2048, and
    // these skip the buffer. An item of 2000 leaves 1500, which go through it.
    if (file_ && rest.size() > cutOff()) {
        const std::size_t arrived = readStream(rest);
        // These bytes never were in the buffer, so consume must not count them.
        totBytes_ += arrived;
        rest = rest.subspan(arrived);
    } else if (const auto bytes = nextFetchItem(rest.size())) {
        deliver(*bytes);
    }
    if (rest.empty()) {
        return true;
    }
    // Part of the item has arrived, so this is no quiet end. If nextFetchItem has failed already,
    // it has also reported.
    if (rest.size() < item.size() && !failed_) {
        endPrematurely("fetchItem", item.size());
    }
    end();
    return false;
}

std::optional<std::uint8_t> Stream::fillBuf() {
    std::uint8_t byte = 0;
    return fetchItem({&byte, 1}) ? std::optional(byte) : std::nullopt;
}

std::size_t Stream::readStream(base::ByteSpan bytes) {
    if (bytes.empty() && stopped()) {
        fail("readStream: buffer size is zero\n");
    } else if (mode_ != StreamMode::Read || !file_) {
        // An empty request is never passed to the file, as its 0 would be taken for the end.
        fail("readStream: not an input stream\n");
    } else if (!bytes.empty()) {
        try {
            const std::size_t arrived = file_->read(bytes);
            ended_ = ended_ || arrived == 0;
            return arrived;
        } catch (const dos::Error&) {
            fail("readStream: error reading stream\n");
        }
    }
    return 0;
}

bool Stream::copyItem(Stream& destination, std::size_t count) {
    while (count > 0) {
        // Pieces are limited to what the buffer can hold: 10000 bytes through 4096 go as 4096,
        // 4096 and 1808.
        const auto piece = nextFetchItem(std::min(count, buffer_.size()));
        if (!piece) {
            return !failed_ && fail("copyItem: premature EOF\n");
        }
        consume(piece->size());
        if (!destination.storeItem(*piece)) {
            return false;
        }
        count -= piece->size();
    }
    return true;
}

bool Stream::skipItem(std::size_t count) {
    // This also takes a count of 0, so count - 1 below cannot wrap around.
    if (count <= bufCnt_) {
        consume(count);
        return !failed_;
    }
    // A file can be positioned behind its end, so the last byte is read to prove that it is there.
    const bool arrived =
        seekStream(static_cast<std::int64_t>(count - 1), Whence::Current) && fillBuf();
    return arrived || (!failed_ && fail("skipItem: premature EOF\n"));
}

bool Stream::alignSrcStream() {
    if (totBytes_ % 2 != 0) {
        // The result is ignored because the last pad byte may be missing; only a failure counts.
        fillBuf();
    }
    return !failed_;
}

} // namespace tools
