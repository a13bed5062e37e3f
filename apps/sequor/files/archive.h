// What a batch needs to know of the files in the archive directory.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "apps/sequor/files/light_key_file.h"
#include "apps/sequor/files/path_file.h"

namespace sequor {

struct ImageSize {
    int Width = 0;
    int Height = 0;

    bool operator==(const ImageSize&) const = default;
};

// A file that is damaged or beyond the limits is a Refusal.
class Archive {
public:
    explicit Archive(std::string directoryBS) : directory_(std::move(directoryBS)) {}

    // Throws FileNotFound, and gives nothing for a file of another format.
    std::optional<PathFile> ReadPathFile(const std::string& stem) const;

    // Key 1, 2 or 3. Nothing when there is no such file.
    std::optional<LightList> LoadKeyFile(const std::string& stem, int key, LightKind kind) const;

    // How many of stem1.pm, stem2.pm and so on there are, up to 601.
    int CountMetaSequenceFrames(const std::string& stem) const;

    // Nothing when there is no such image.
    std::optional<ImageSize> BackgroundImageSize(const std::string& stem) const;

private:
    std::optional<base::Bytes> ReadHead(const std::string& name, std::size_t size) const;
    std::optional<base::Bytes> ReadWhole(const std::string& name, int maxSize) const;

    std::string directory_;
};

// As it is opened, and as messages about it call it.
std::string PathFileName(const std::string& stem);
std::string PathFileLabel(const std::string& stem);

} // namespace sequor
