// Small models and pictures for the pipeline's tests and its benchmark.
#pragma once

#include <string>
#include <vector>

#include "standins/pipeline/model/model.h"
#include "standins/pipeline/picture/picture.h"

namespace testing_support {

using standins::Pixel;
using standins::Size;

// A description as pillar writes it, of bars 2000 deep with gaps of 300. They reach from x = -7400
// to 7400 and stand at y = -6000 on a white base. The colours go red, green, blue, red...
std::string barDescription(const std::vector<int>& heights, int opacity = 255);

// Parallel to the picture.
standins::Face rectangle(float left, float bottom, float right, float top, float z,
                         const standins::Shader& shader = {});

// A whole picture in memory.
class Bitmap : public standins::Picture {
public:
    Bitmap(Size size, std::vector<Pixel> pixels) : size_(size), pixels_(std::move(pixels)) {}
    explicit Bitmap(Picture&& picture);

    Size size() const override { return size_; }
    void readLine(std::span<Pixel> line) override;

    const std::vector<Pixel>& pixels() const { return pixels_; }
    Pixel at(int x, int y) const { return pixels_.at(y * size_.width + x); }

private:
    Size size_;
    std::vector<Pixel> pixels_;
    int y_ = 0;
};

inline constexpr Pixel Clear{0, 0, 0, 0};
inline constexpr Pixel Black{0, 0, 0, 255};
inline constexpr Pixel Red{255, 0, 0, 255};
inline constexpr Pixel Green{0, 255, 0, 255};
inline constexpr Pixel Blue{0, 0, 255, 255};
inline constexpr Pixel White{255, 255, 255, 255};

} // namespace testing_support
