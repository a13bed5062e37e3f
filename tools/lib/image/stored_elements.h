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

// What takeLine does for six-byte runs into IntoRuns, followed by compactsbrun, in one walk: the
// loop that busy pictures spend their reading in. It works on the runs' words, not on sbrun
// values, which the compiler would keep in memory.
inline Image::Count takeCompactSixByteRuns(std::string_view routine, FileStream* stream,
                                           std::span<sbrun> line) {
    if (stream == nullptr) {
        return readError(routine);
    }
    const std::size_t size = stream->elementSize();
    sbrun* const first = line.data();
    sbrun* next = first;
    std::uint64_t lastColour = std::uint64_t{1} << 32; // no colour's word, before the first run
    for (std::size_t wanted = line.size(); wanted > 0;) {
        const base::ByteView block = stream->takeBlock();
        if (block.empty()) {
            return readError(routine);
        }
        const std::uint8_t* element = block.data();
        const std::uint8_t* const end = element + block.size();
        while (element != end) {
            const auto colour = base::load<std::uint32_t>(base::ByteView(element, 4).first<4>());
            const std::size_t length =
                base::load<std::uint16_t>(base::ByteView(element + 4, 2).first<2>());
            element += size;
            const auto put = [&](std::size_t count) {
                if (colour == lastColour) {
                    next[-1].count = static_cast<std::uint16_t>(next[-1].count + count);
                } else {
                    *next++ = {rgba8::fromWord(colour), static_cast<std::uint16_t>(count)};
                    lastColour = colour;
                }
            };
            // Most runs are neither empty nor the line's last, and they take one test.
            if (length - 1 < wanted - 1) {
                wanted -= length;
                put(length);
            } else if (length > 0) {
                put(wanted);
                wanted = 0;
                break;
            }
        }
        stream->skipElements((element - block.data()) / size);
    }
    return next - first;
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

// The run's colour as a word, as the busiest loops hold it.
inline void storeSixByteRun(base::ByteSpan slot, std::uint32_t colour, std::uint16_t count) {
    base::store(slot.first<4>(), colour);
    base::store(slot.subspan<4, 2>(), count);
}

inline void encodeSixByteRun(base::ByteSpan slot, sbrun run) {
    storeSixByteRun(slot, run.colour.word(), run.count);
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

// Fills the stream's slots a bufferful at a time, in locals that the bytes being written cannot
// alias. Each call of encodeNext encodes what `next` points at into one slot, and moves `next` on
// past what it took; the walk ends when `next` reaches `end`.
template <typename Iterator, typename EncodeNext>
void putSlotBySlot(FileStream& stream, Iterator next, Iterator end, EncodeNext encodeNext) {
    const std::size_t size = stream.elementSize();
    while (next != end) {
        const base::ByteSpan slots = stream.takeSlots();
        std::uint8_t* slot = slots.data();
        std::uint8_t* const lastSlot = slot + slots.size();
        for (; slot != lastSlot && next != end; slot += size) {
            encodeNext(base::ByteSpan(slot, size), next);
        }
        stream.fillSlots((slot - slots.data()) / size);
    }
}

// For elements that take one slot each.
template <typename Element, typename Encode>
bool putEachInItsSlot(std::string_view routine, FileStream* stream, std::span<Element> line,
                      Encode encode) {
    if (stream == nullptr) {
        return writeError(routine);
    }
    putSlotBySlot(*stream, line.begin(), line.end(),
                  [&](base::ByteSpan slot, auto& next) { encode(slot, *next++); });
    return true;
}

// What compactsbrun and then putEachInItsSlot with encodeSixByteRun do, in one walk over the
// line, on the runs' words. Gives the merged runs, which are left at the line's front.
inline std::span<sbrun> putCompactSixByteRuns(FileStream& stream, std::span<sbrun> line) {
    sbrun* kept = line.data();
    const sbrun* const end = line.data() + line.size();
    putSlotBySlot(stream, static_cast<const sbrun*>(line.data()), end,
                  [&](base::ByteSpan slot, const sbrun*& next) {
                      const std::uint32_t colour = next->colour.word();
                      auto count = next->count;
                      for (++next; next != end && next->colour.word() == colour; ++next) {
                          count = static_cast<std::uint16_t>(count + next->count);
                      }
                      *kept++ = {rgba8::fromWord(colour), count};
                      storeSixByteRun(slot, colour, count);
                  });
    return line.first(kept - line.data());
}

// What forEachRun with encodeSixByteRun for each run would do, a bufferful of slots at a time.
inline void putPixelsAsSixByteRuns(FileStream& stream, std::span<const rgba8> pixels) {
    const rgba8* const end = pixels.data() + pixels.size();
    putSlotBySlot(stream, pixels.data(), end, [end](base::ByteSpan slot, const rgba8*& next) {
        const std::uint32_t colour = next->word();
        const rgba8* const start = next;
        for (++next; next != end && next->word() == colour; ++next) {
        }
        storeSixByteRun(slot, colour, static_cast<std::uint16_t>(next - start));
    });
}

} // namespace tools::stored
