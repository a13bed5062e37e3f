/*
 * Reads paths, light keys and image sizes from one directory, and counts the files of a
 * meta-sequence. File access goes through ReadHead, which turns a file that cannot be read into an
 * empty result; each caller then decides whether that is an error. ReadWhole adds a size limit
 * before the decoders see the bytes. The directory is put straight before the name, so it has to
 * bring its own closing separator.
 */
#include "apps/sequor/files/archive.h"

#include "apps/sequor/files/run_sheet.h"
#include "frontend/common/files.h"
#include "frontend/common/text.h"

namespace sequor {
namespace {

// A file with a higher number is treated as missing, even if it is there.
constexpr int MaxMetaSequenceFrames = 601;
constexpr std::size_t ImageHeightOffset = 160; // the width follows

std::string LightKeyExtension(LightKind kind) { return kind == LightKind::Local ? ".LLT" : ".LIT"; }

} // namespace

std::string PathFileName(const std::string& stem) {
    return frontend::Cut(stem + ".PTH", MaxNameLength);
}

std::string PathFileLabel(const std::string& stem) { return stem + ".pth"; }

std::optional<PathFile> Archive::ReadPathFile(const std::string& stem) const {
    const std::optional<base::Bytes> bytes = ReadWhole(PathFileName(stem), MaxPathFileSize);
    if (!bytes) {
        // A missing file is thrown here, which leaves the empty result to mean only what the
        // decoder makes of the bytes.
        throw FileNotFound(PathFileLabel(stem));
    }
    return DecodePathFile(*bytes, PathFileLabel(stem));
}

std::optional<LightList> Archive::LoadKeyFile(const std::string& stem, int key,
                                              LightKind kind) const {
    const std::string name = stem + std::to_string(key) + LightKeyExtension(kind);
    const std::optional<base::Bytes> bytes = ReadWhole(name, MaxKeyFileSize);
    return bytes ? std::optional(DecodeLightKeyFile(*bytes, kind, name)) : std::nullopt;
}

int Archive::CountMetaSequenceFrames(const std::string& stem) const {
    const auto exists = [&](int number) {
        return number <= MaxMetaSequenceFrames &&
               frontend::FileExists(directory_ + stem + std::to_string(number) + ".pm");
    };
    // Besides answering for an empty sequence, this makes sure that the halving below stops, at
    // file 1 at the latest. The search expects the numbers to run without a gap.
    if (!exists(1)) {
        return 0;
    }
    // Halve until a file is found, then climb towards its double until one is missing. A climb
    // that stops short has found a nearer missing file, and the search goes on from there.
    int probe = MaxPathFrames;
    int ceiling = 0;
    do {
        do {
            probe /= 2;
        } while (!exists(probe));
        // With five files and a halving that stops at 4, the ceiling is 8 and the climb tries 7,
        // which is missing. The next round halves to 3, sets the ceiling to 6, finds 5 and misses
        // 6, so the answer is 5.
        ceiling = 2 * probe;
        do {
            probe += 1 + (ceiling - probe) / 2;
        } while (exists(probe));
    } while (probe < ceiling);
    // The last step of a climb can be two files long and pass over one untested. With two files, a
    // climb from 2 goes straight to 4, so 3 is tried here and the answer is 2.
    return exists(probe - 1) ? probe - 1 : probe - 2;
}

std::optional<ImageSize> Archive::BackgroundImageSize(const std::string& stem) const {
    constexpr std::size_t Size = ImageHeightOffset + 4;
    const std::string name = stem + ".6rn";
    const std::optional<base::Bytes> header = ReadHead(name, Size);
    if (!header) {
        return std::nullopt;
    }
    if (header->size() < Size) {
        throw NotInCurrentFormat(name);
    }
    base::ByteReader reader(*header);
    // The height is stored first, so it must be read before the initializer below, which takes the
    // width from the next two bytes.
    const int height = reader.seek(ImageHeightOffset).i16();
    return ImageSize{reader.i16(), height};
}

// At most `size` bytes. A file that cannot be read counts as missing.
std::optional<base::Bytes> Archive::ReadHead(const std::string& name, std::size_t size) const {
    try {
        base::Bytes bytes(size);
        // Shrinks the buffer to what was really read, so that callers can tell a short file by its
        // size.
        bytes.resize(dos::File::open(directory_ + name).read(bytes));
        return bytes;
    } catch (const dos::Error&) {
        return std::nullopt;
    }
}

std::optional<base::Bytes> Archive::ReadWhole(const std::string& name, int maxSize) const {
    // One byte more than allowed is asked for: with a limit of 100, a file of 100 bytes passes,
    // while a longer one yields 101 and is refused without being read in full.
    std::optional<base::Bytes> bytes = ReadHead(name, maxSize + 1);
    if (bytes && std::ssize(*bytes) > maxSize) {
        throw BeyondLimit(name, maxSize, "bytes");
    }
    return bytes;
}

} // namespace sequor
