// A 6RN file read or written from top to bottom, a line at a time: what most programs want of an
// Image. A failure is reported on the error channel and ends the program through ourExit.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "tools/lib/image/elements.h"
#include "tools/lib/image/formats.h"

namespace tools {

class Image;

// Reads every storage code. Exit codes: 10 for a file that is no image, 13 for one that is short.
class ImageReader {
public:
    explicit ImageReader(std::string_view path);
    ~ImageReader();

    int width() const;
    int height() const;

    // The next line. The buffers hold width() elements at least.
    void readPixels(std::span<rgba8> pixels);
    std::span<sbrun> readRuns(std::span<sbrun> buffer);

private:
    std::shared_ptr<Image> image_;
};

struct NewImage {
    std::string_view program; // named in the default title
    int width = 0;            // 1..32767
    int height = 0;
    ImgFormat format = IMG_RGBA8RUN;
    std::string_view title;
};

// The new file takes its name at finish(), so it may replace an image that is still being read.
// Exit codes: 11 when it cannot be created, 14 or 1 when it cannot be written.
class ImageWriter {
public:
    ImageWriter(std::string_view path, const NewImage& description);
    ~ImageWriter();

    // The next line, whole. Runs of one colour are merged in the caller's buffer.
    void writePixels(std::span<const rgba8> pixels);
    void writeRuns(std::span<sbrun> runs);

    void finish();

private:
    std::shared_ptr<Image> image_;
};

} // namespace tools
