/*
 * Moves whole elements between a file and a buffer, where next_ and end_ bound what a reader has
 * still to take or a writer may still fill. setBuffer comes first and attachFileStream second;
 * both leave that window empty, so the first take calls fileFill for a reader or fileFlush for a
 * writer. These two ask withinLimit how many elements may still pass, then call pass to run the
 * hook and advance the count.
 */
#include "tools/lib/image/file_stream.h"

#include <algorithm>

#include "tools/lib/support/error.h"

namespace tools {

bool FileStream::setBuffer(base::ByteSpan buffer, int count, int size) {
    if (count <= 0 || size <= 0) {
        Error("setBuffer: size <= 0\n");
        return false;
    }
    elemSize_ = size;
    const std::size_t bytes = count * elemSize_;
    ownBuffer_ = Buffer<std::uint8_t>(buffer.empty() ? bytes : 0);
    buffer_ = buffer.empty() ? ownBuffer_ : buffer.first(bytes);
    next_ = end_ = buffer_.begin();
    carry_ = {};
    return true;
}

// The buffer, element size and hook stay, but whatever the buffer held is dropped, so a writer
// flushes before attaching again.
void FileStream::attachFileStream(dos::File& fd, std::int64_t limit) {
    fd_ = &fd;
    limit_ = limit;
    done_ = 0;
    next_ = end_ = buffer_.begin();
    carry_ = {};
}

bool FileStream::fileFill() {
    const std::size_t wanted = withinLimit(buffer_.size() / elemSize_) * elemSize_;
    if (wanted == 0) {
        Error("fileFill: attempt to read past EOS\n");
        ourExit(ExitCode::Fatal);
    }
    // A read can end inside an element. With 4-byte elements, 1022 bytes give 255 elements and a
    // carry of 2 bytes, which move to the front so that the next read continues behind them.
    std::ranges::copy(carry_, buffer_.begin());
    std::size_t got = carry_.size();
    try {
        got += fd_->read(buffer_.first(wanted).subspan(got));
    } catch (const dos::Error&) {
        Error("fileFill: read error\n");
        ourExit(ExitCode::Fatal);
    }

    const std::size_t elements = got / elemSize_;
    if (elements == 0) {
        if (got != 0) {
            Error("fileFill: extra bytes at EOF\n");
        }
        carry_ = {};
        return false;
    }
    next_ = buffer_.begin();
    end_ = next_ + elements * elemSize_;
    carry_ = base::ByteView(end_, got % elemSize_);
    pass(elements);
    return true;
}

void FileStream::fileFlush(Flush mode) {
    const std::size_t held = (next_ - buffer_.begin()) / elemSize_;
    const std::size_t elements = withinLimit(held);
    // Elements past the limit are reported and dropped, and the program goes on; a reader at its
    // limit is ended instead.
    if (elements < held) {
        Error("fileFlush: Attempt to write past EOS\n");
    }
    if (elements > 0) {
        pass(elements);
    }
    const base::ByteView bytes = buffer_.first(elements * elemSize_);
    // A newly attached writer arrives here holding nothing, and this turns the whole buffer into
    // free slots.
    next_ = buffer_.begin();
    end_ = buffer_.end();
    try {
        fd_->write(bytes);
        if (mode == Flush::Final) {
            fd_->flush();
        }
    } catch (const dos::Error&) {
        Error("fileFlush: write error (%d bytes)\n", bytes.size());
        ourExit(ExitCode::Fatal);
    }
}

std::size_t FileStream::withinLimit(std::size_t elements) const {
    return limit_ > NoLimit ? std::min<std::size_t>(elements, limit_ - done_) : elements;
}

// The front of the buffer is on its way to or from the file.
void FileStream::pass(std::size_t elements) {
    if (hook_) {
        hook_(buffer_.first(elements * elemSize_), elements);
    }
    done_ += elements;
}

Ref<FileStream> newFileStream(int count, int size) {
    Ref<FileStream> stream = newObject<FileStream>();
    return stream->setBuffer({}, count, size) ? stream : nullptr;
}

} // namespace tools
