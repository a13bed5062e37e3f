// A 6RN file read or written from top to bottom, a line at a time: what most programs want of an
// Image. A failure is reported on the error channel and ends the program through ourExit.
#pragma once

#include <span>
#include <string_view>

#include "tools/lib/image/image.h"

namespace tools {

struct NewImage {
    std::string_view program; // named in the default title
    int width = 0;            // 1..32767
    int height = 0;
    ImgFormat format = IMG_RGBA8RUN;
    std::string_view title;
};

// These give an image that is ready for the top line of level 0. The first exits with 10 or 13,
// the second with 11 or 14.
Ref<Image> openImageFile(std::string_view path);
Ref<Image> creatImageFile(std::string_view path, Creation creation, const NewImage& description);

// Reads every storage code. Exit codes: 10 for a file that is no image, 13 for one that is short.
class ImageReader {
public:
    explicit ImageReader(std::string_view path) : image_(openImageFile(path)) {}

    int width() const { return image_->xres; }
    int height() const { return image_->yres; }

    // The next line. The buffer holds width() pixels at least.
    void readPixels(std::span<rgba8> pixels);

private:
    Ref<Image> image_;
};

// The new file takes its name at finish(), so it may replace an image that is still being read.
// Exit codes: 11 when it cannot be created, 14 or 1 when it cannot be written.
class ImageWriter {
public:
    ImageWriter(std::string_view path, const NewImage& description);

    // The next line, whole.
    void writePixels(std::span<const rgba8> pixels);

    void finish();

private:
    Ref<Image> image_;
};

} // namespace tools
