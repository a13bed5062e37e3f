/*
 * Writes items through a buffer that may or may not have a file behind it. nextStoreItem hands out
 * room for one item without consuming it; storeBeyondBuffer copies into that room and then calls
 * consume. When room runs out, flushStream empties the buffer into the file, while without a file
 * the stream fails and ends.
 */
#include <algorithm>
#include <utility>

#include "tools/lib/packet/stream.h"

namespace tools {

std::optional<base::ByteSpan> Stream::nextStoreItem(std::size_t count) {
    if (count == 0) {
        Error("nextStoreItem: item size is zero\n");
        return std::nullopt;
    }
    if (stopped()) {
        return std::nullopt;
    }
    if (bufCnt_ < count && !file_) {
        fail("nextStoreItem: attempt to write past EOS\n");
        end();
    } else if (bufCnt_ < count && flushStream() && bufCnt_ < count) {
        fail("nextStoreItem: item too big for stream buffer (%u > %d)\n", count, bufCnt_);
    }
    return failed_ ? std::nullopt : std::optional(pending().first(count));
}

bool Stream::storeBeyondBuffer(base::ByteView item) {
    if (item.empty()) {
        Error("storeItem: item size is zero\n");
        return false;
    }
    // The buffered bytes go out first, or this item would overtake them in the file. This path
    // skips consume, so it adds to totBytes_ itself.
    if (file_ && item.size() > cutOff()) {
        if (!flushStream() || !writeThrough(item, "storeItem: error writing stream\n")) {
            return false;
        }
        totBytes_ += item.size();
        return true;
    }
    const auto room = nextStoreItem(item.size());
    if (room) {
        std::copy_n(item.data(), item.size(), room->data());
        consume(item.size());
    }
    return room.has_value();
}

bool Stream::flushBuf(std::uint8_t byte) { return storeItem({&byte, 1}); }

bool Stream::flushStream() {
    if (!stopped() && mode_ != StreamMode::Write) {
        fail("flushStream: not a write stream\n");
    }
    if (!stopped() && file_) {
        bufCnt_ = buffer_.size();
        // The exchange sets next_ to 0 before the write, so the buffer counts as empty even when
        // writing fails.
        writeThrough(buffer_.first(std::exchange(next_, 0)), "flushStream: file write error\n");
    }
    if (stopped()) {
        end();
    }
    return !ended_;
}

bool Stream::writeThrough(base::ByteView bytes, std::string_view failure) {
    try {
        file_->write(bytes);
        return true;
    } catch (const dos::Error&) {
        return fail(failure);
    }
}

bool Stream::alignDstStream() { return totBytes_ % 2 == 0 || flushBuf(0); }

} // namespace tools
