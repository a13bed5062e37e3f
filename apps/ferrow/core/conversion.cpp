/*
 * Converts images one line at a time, in the order in which the output stores them. A line source,
 * TargaLines or a StagingWindow on the 6RN data, hands each line to a LineConverter, whose result
 * is written at once. The input's header and, where its length is known beforehand, its data are
 * checked before the output is created. The commit comes last, so an abandoned or failed
 * conversion never reaches it.
 */
#include "apps/ferrow/core/conversion.h"

#include <optional>

#include "apps/ferrow/core/scan_lines.h"
#include "apps/ferrow/core/staging.h"

namespace ferrow {
namespace {

void RequireData(dos::File& file, std::uint64_t size) {
    if (file.size() < file.position() + size) {
        throw DamagedImage();
    }
}

// The lines of a Targa file from the top of the picture down.
class TargaLines {
public:
    TargaLines(dos::File& file, const TargaHeader& header) : file_(file), line_(header.LineSize()) {
        const std::uint64_t size = line_.size() * header.Size.Height;
        // A short file is refused here, before ConvertTga creates its output.
        RequireData(file, size);
        // A file with its bottom line first has the top line at its end, so it is read backwards
        // through a window. The other kind is already in order and needs no staging.
        if (!header.TopLineFirst) {
            window_.emplace(file, file.position(), size);
        }
    }

    base::ByteView Next() {
        if (window_) {
            return window_->Take(line_.size());
        }
        ReadExactly(file_, line_);
        return line_;
    }

private:
    dos::File& file_;
    base::Bytes line_;
    std::optional<StagingWindow> window_;
};

// Nothing marks where a line of runs begins: it is where the counts, added up from the line's
// end, reach the width.
base::ByteView TakeLineOfRuns(StagingWindow& window, int width) {
    const std::size_t longestLine = width * RunSize;
    // A count fills the last two bytes of its run, so runs can be walked backwards six bytes at a
    // time. With a width of 4 and the final counts 3 and 1, two runs or 12 bytes make the line.
    const base::ByteView runs = window.Peek(longestLine);
    std::size_t length = 0;
    int pixels = 0;
    while (pixels < width && length + RunSize <= runs.size()) {
        length += RunSize;
        pixels += RunCount(runs.last(length));
    }

    // The peek came back short although data remain, so the block is the limit and the file is not
    // to blame.
    if (pixels < width && runs.size() < longestLine && runs.size() < window.Remaining()) {
        throw StagingTooSmall();
    }
    // Either the data ran out or a run crosses the line's start, as counts of 2 and 3 do at a
    // width of 4.
    if (pixels != width) {
        throw DamagedImage();
    }
    // Drop only moves the cursor, so the view from Peek still holds for the return.
    window.Drop(length);
    return runs.last(length);
}

std::uint64_t DataSize(dos::File& file, const QMXHeader& header) {
    if (header.Code == StorageCode::Runs) {
        // The length of run data is not known from the picture's size. The header has been read by
        // now, so the difference cannot be negative.
        return file.size() - QMXHeaderSize;
    }
    const std::uint64_t size = PixelSize * header.Size.Width * header.Size.Height;
    RequireData(file, size);
    return size;
}

void ConvertTga(std::string_view inPath, std::string_view outPath, StorageCode code,
                ConversionWatcher& watcher) {
    dos::File input = dos::File::open(inPath);
    const TargaHeader header = ReadTargaHeader(input);
    watcher.Begin(header.Size);
    TargaLines lines(input, header);

    dos::Replacement output(outPath);
    WriteQMXHeader(output.file(), {header.Size, code});
    LineConverter converter(header.Size.Width, header.Depth);
    for (int line = 0; line < header.Size.Height; ++line) {
        if (!watcher.GoOn(line)) {
            return;
        }
        output.file().write(code == StorageCode::Runs ? converter.TargaToRuns(lines.Next())
                                                      : converter.TargaToPixels(lines.Next()));
    }
    output.commit();
}

} // namespace

void ConvertTgaUnencoded(std::string_view inPath, std::string_view outPath,
                         ConversionWatcher& watcher) {
    ConvertTga(inPath, outPath, StorageCode::Pixels, watcher);
}

void ConvertTgaEncoded(std::string_view inPath, std::string_view outPath,
                       ConversionWatcher& watcher) {
    ConvertTga(inPath, outPath, StorageCode::Runs, watcher);
}

void ConvertToTga(std::string_view inPath, std::string_view outPath, TargaDepth depth,
                  ConversionWatcher& watcher) {
    dos::File input = dos::File::open(inPath);
    const QMXHeader header = ReadQMXHeader(input);
    const int width = header.Size.Width;
    watcher.Begin(header.Size);
    StagingWindow window(input, QMXHeaderSize, DataSize(input, header));

    dos::Replacement output(outPath);
    WriteTargaHeader(output.file(), header.Size, depth);
    LineConverter converter(width, depth);
    for (int line = 0; line < header.Size.Height; ++line) {
        if (!watcher.GoOn(line)) {
            return;
        }
        output.file().write(header.Code == StorageCode::Runs
                                ? converter.RunsToTarga(TakeLineOfRuns(window, width))
                                : converter.PixelsToTarga(window.Take(width * PixelSize)));
    }

    // With runs left over, the lines taken from the end were not the picture's.
    if (window.Remaining() > 0) {
        throw DamagedImage();
    }
    output.commit();
}

} // namespace ferrow
