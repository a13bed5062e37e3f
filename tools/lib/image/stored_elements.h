// Pixels and runs as a file stores them, and the loops that move a line of them through a
// FileStream. For the drivers only.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "platform/base/bytes.h"
#include "tools/lib/image/elements.h"
#include "tools/lib/image/file_stream.h"
#include "tools/lib/image/image.h"
#include "tools/lib/support/error.h"

namespace tools::stored {

// --- Reading. Whatever a file stores is decoded as a run: a pixel is a run of one.

inline rgba8 colourOf(base::ByteView element) {
    return rgba8::fromWord(base::load<std::uint32_t>(element.first<4>()));
}

inline constexpr auto Pixel = [](base::ByteView element) { return sbrun{colourOf(element), 1}; };

inline constexpr auto Grey = [](base::ByteView element) {
    return sbrun{{element[0], element[0], element[0], element[0]}, 1};
};

inline constexpr auto SixByteRun = [](base::ByteView element) {
    return sbrun{colourOf(element), base::load<std::uint16_t>(element.subspan<4, 2>())};
};

constexpr std::uint16_t& lengthOf(sbrun& run) { return run.count; }
constexpr std::uint8_t& lengthOf(tbrun& run) { return run.length; }

// What the runs of a line are collected in. Each kind counts what the read has to give back.

struct IntoPixels {
    std::span<rgba8> line;
    std::size_t count = 0; // of runs
    std::size_t stored = 0;

    void add(sbrun run) {
        std::ranges::fill(line.subspan(stored, run.count), run.colour);
        stored += run.count;
        ++count;
    }
};

template <typename Run> struct IntoRuns {
    std::span<Run> line;
    std::size_t count = 0;

    void add(Run run) { line[count++] = run; }
};

inline Image::Count readError(std::string_view routine) {
    Error("%s: Error in file read\n", routine);
    return std::nullopt;
}

// Empty runs are skipped and the last is cut at the line's end, so the line never overflows. The
// elements are walked a bufferful at a time, in locals that the line's bytes cannot alias.
template <typename Decoder, typename Collector> Image::Count
takeLine(std::string_view routine, FileStream* stream, Decoder decode, Collector into) {
    if (stream == nullptr) {
        return readError(routine);
    }
    const std::size_t size = stream->elementSize();
    for (std::size_t wanted = into.line.size(); wanted > 0;) {
        const base::ByteView block = stream->takeBlock();
        if (block.empty()) {
            return readError(routine);
        }
        auto element = block.begin();
        for (; element != block.end() && wanted > 0; element += size) {
            auto run = decode(base::ByteView(element, size));
            auto& length = lengthOf(run);
            if (length > 0) {
                length = std::min<std::size_t>(length, wanted);
                wanted -= length;
                into.add(run);
            }
        }
        stream->skipElements((element - block.begin()) / size);
    }
    return into.count;
}

// --- Writing

inline bool writeError(std::string_view routine) {
    Error("%s: Error in file write\n", routine);
    return false;
}

inline void putPixel(FileStream& stream, rgba8 pixel) {
    base::store(stream.takeSlot().first<4>(), pixel.word());
}

inline void putAsPixels(FileStream& stream, sbrun run) {
    for (int i = 0; i < run.count; ++i) {
        putPixel(stream, run.colour);
    }
}

inline void encodeSixByteRun(base::ByteSpan slot, sbrun run) {
    base::store(slot.first<4>(), run.colour.word());
    base::store(slot.subspan<4, 2>(), run.count);
}

inline void putSixByteRun(FileStream& stream, sbrun run) {
    encodeSixByteRun(stream.takeSlot(), run);
}

template <typename Element, typename Put>
bool putLine(std::string_view routine, FileStream* stream, std::span<Element> line, Put put) {
    if (stream == nullptr) {
        return writeError(routine);
    }
    for (const Element& element : line) {
        put(*stream, element);
    }
    return true;
}

// For elements that take one slot each: the slots are filled a bufferful at a time, in locals that
// the bytes being written cannot alias.
template <typename Element, typename Encode>
bool putEachInItsSlot(std::string_view routine, FileStream* stream, std::span<Element> line,
                      Encode encode) {
    if (stream == nullptr) {
        return writeError(routine);
    }
    const std::size_t size = stream->elementSize();
    for (auto element = line.begin(); element != line.end();) {
        const base::ByteSpan slots = stream->takeSlots();
        auto slot = slots.begin();
        for (; slot != slots.end() && element != line.end(); slot += size) {
            encode(base::ByteSpan(slot, size), *element++);
        }
        stream->fillSlots((slot - slots.begin()) / size);
    }
    return true;
}

} // namespace tools::stored
