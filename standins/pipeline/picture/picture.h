// A picture is whatever can hand out its lines from the top down: a file, a rendering, or another
// picture changed on the way. Nobody holds a whole one, so size costs time but no memory.
#pragma once

#include <span>
#include <string_view>

#include "standins/pipeline/picture/tint.h"
#include "tools/lib/image/image_io.h"

namespace standins {

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

inline constexpr int MaxPictureSide = 32767;

class Picture {
public:
    Picture() = default;
    virtual ~Picture() = default;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    virtual Size size() const = 0;

    // The next line; `line` is as wide as the picture.
    virtual void readLine(std::span<Pixel> line) = 0;
};

class ImageFile : public Picture {
public:
    explicit ImageFile(std::string_view path) : reader_(path) {}

    Size size() const override { return {reader_.width(), reader_.height()}; }
    void readLine(std::span<Pixel> line) override { reader_.readPixels(line); }

private:
    tools::ImageReader reader_;
};

class PlainPicture : public Picture {
public:
    PlainPicture(Size size, Pixel colour) : size_(size), colour_(colour) {}

    Size size() const override { return size_; }
    void readLine(std::span<Pixel> line) override { std::ranges::fill(line, colour_); }

private:
    Size size_;
    Pixel colour_;
};

// As a 6RN file of six-byte runs, which may replace a file that the picture is read from.
void save(Picture& picture, std::string_view path, std::string_view program);

} // namespace standins
