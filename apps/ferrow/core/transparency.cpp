/*
 * Rewrites the opacity byte of each run in a 6RN image and copies the rest unchanged.
 * ChangeTransparencyFile streams the data in blocks through SetOpacities into a replacement, which
 * is committed only after the input has been read to its end.
 */
#include "apps/ferrow/core/transparency.h"

#include "apps/ferrow/core/image_headers.h"
#include "platform/base/rounding.h"
#include "platform/dos/file.h"

namespace ferrow {
namespace {

constexpr std::size_t RunsPerBlock = 10'000;

void SetOpacities(base::ByteSpan runs, Opacities opacities) {
    // The counts are not touched, so files of either byte order can be handled alike.
    for (std::size_t at = 0; at + PixelSize <= runs.size(); at += RunSize) {
        const bool black = runs[at] == 0 && runs[at + 1] == 0 && runs[at + 2] == 0;
        runs[at + 3] = black ? opacities.Black : opacities.NonBlack;
    }
}

} // namespace

std::uint8_t OpacityOf(int transparencyPercent) {
    // The percentage must lie between 0 and 100. For 50, 127.5 rounds to the even 128 and the
    // result is 127.
    return Opaque - base::roundHalfEven(transparencyPercent * Opaque / 100.0L);
}

Opacities InterpolateOpacities(Opacities first, Opacities last, int index, int count) {
    if (count < 2) {
        return first;
    }
    const long double progress = static_cast<long double>(index) / (count - 1);
    const auto between = [progress](int from, int to) {
        // Halfway from 255 to 0 is 127.5, which becomes 128.
        return base::roundHalfEven<std::uint8_t>(from + progress * (to - from));
    };
    return {between(first.NonBlack, last.NonBlack), between(first.Black, last.Black)};
}

void ChangeTransparencyFile(std::string_view inputPath, std::string_view outputPath,
                            Opacities opacities) {
    dos::File input = dos::File::open(inputPath);
    base::Bytes header(QMXHeaderSize);
    if (input.read(header) < header.size() || !AnnouncesRuns(header)) {
        throw UnsupportedImage();
    }

    dos::Replacement output(outputPath);
    output.file().write(header);
    // A block is a whole number of runs, so each full block leaves the next one starting on a run.
    base::Bytes block(RunsPerBlock * RunSize);
    while (const std::size_t count = input.read(block)) {
        const base::ByteSpan runs = base::ByteSpan(block).first(count);
        SetOpacities(runs, opacities);
        output.file().write(runs);
    }
    output.commit();
}

} // namespace ferrow
