// A buffered stream of equal elements over an open file, for reading or for writing but not both.
// A failure of the file ends the program with exit code 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/base/bytes.h"
#include "platform/dos/file.h"
#include "tools/lib/support/object.h"

namespace tools {

class FileStream final : public Object {
public:
    static constexpr std::int64_t NoLimit = 0;

    enum class Flush : std::uint8_t { MakeRoom, Final };

    // Sees each bufferful, and its count of elements, after it is read and before it is written.
    using Hook = std::function<void(base::ByteSpan, std::size_t)>;

    // Works in the caller's buffer of count x size bytes, or in one of its own when given none.
    [[nodiscard]] bool setBuffer(base::ByteSpan buffer, int count, int size);
    void setHook(Hook hook) { hook_ = std::move(hook); }

    // Starts afresh at the file's position, to carry `limit` elements at most. The file stays the
    // caller's.
    void attachFileStream(dos::File& fd, std::int64_t limit = NoLimit);

    // The next element, or no bytes when the data has ended.
    base::ByteView takeElement() {
        if (next_ == end_ && !fileFill()) {
            return {};
        }
        return step();
    }

    // The elements that the buffer holds and that are still to be taken, refilling it first when
    // it has none; no bytes when the data has ended. A reader that walks them in its own loop
    // says how many it took with skipElements.
    base::ByteView takeBlock() {
        if (next_ == end_ && !fileFill()) {
            return {};
        }
        return {next_, end_};
    }

    void skipElements(std::size_t count) { next_ += count * elemSize_; }

    std::size_t elementSize() const { return elemSize_; }

    // The place for the next element. After the last, the writer calls fileFlush(Final).
    base::ByteSpan takeSlot() {
        if (next_ == end_) {
            fileFlush(Flush::MakeRoom);
        }
        return step();
    }

    // The free slots of the buffer, making room first when it has none. A writer that fills them
    // in its own loop says how many it filled with fillSlots.
    base::ByteSpan takeSlots() {
        if (next_ == end_) {
            fileFlush(Flush::MakeRoom);
        }
        return {next_, end_};
    }

    void fillSlots(std::size_t count) { next_ += count * elemSize_; }

    void fileFlush(Flush mode);

private:
    bool fileFill();
    std::size_t withinLimit(std::size_t elements) const;
    void pass(std::size_t elements);

    base::ByteSpan step() {
        const base::ByteSpan element(next_, elemSize_);
        next_ += elemSize_;
        return element;
    }

    Buffer<std::uint8_t> ownBuffer_;
    base::ByteSpan buffer_;
    std::size_t elemSize_ = 0;
    base::ByteSpan::iterator next_; // from here to end_: elements not yet taken, or free slots
    base::ByteSpan::iterator end_;
    base::ByteView carry_; // the start of an element that the last read left incomplete
    dos::File* fd_ = nullptr;
    std::int64_t limit_ = NoLimit;
    std::int64_t done_ = 0;
    Hook hook_;
};

// None when the count or the size is not above 0.
Ref<FileStream> newFileStream(int count, int size);

} // namespace tools
