/*
 * Builds the small models and pictures that the pipeline's tests share. barDescription writes
 * text: it strings together one box for each bar and a last one for the base, with vertices, faces
 * and shaders collected apart because the format wants them in separate blocks. rectangle gives a
 * finished face instead, and Bitmap turns a picture that is read line by line into one in memory
 * and back.
 */
#include "tests/standins/pipeline/fixtures.h"

#include <array>

#include "tools/lib/support/format.h"

namespace testing_support {
namespace {

using tools::formatted;

// Left foot, left top, right top, right foot, each at the front and at the back.
std::string boxVertices(int left, int right, int foot, int top, int depth) {
    std::string lines;
    for (const auto& [x, y] : {std::pair{left, foot}, {left, top}, {right, top}, {right, foot}}) {
        // Front and back alternate, so the foot and top on the left are vertices 1 to 4 and those
        // on the right 5 to 8. The table of sides in boxFaces relies on this order.
        for (const int z : {-depth / 2, depth / 2}) {
            lines += formatted("%d %d  0  1  %d  0\r\n", x, y, z);
        }
    }
    return lines;
}

std::string boxFaces(int box) {
    // Vertex numbers within a box, counted from 1 and listed around the side: foot, left, front,
    // top, back, right.
    constexpr std::array<std::array<int, 4>, 6> Sides{
        {{1, 2, 8, 7}, {1, 2, 4, 3}, {1, 3, 5, 7}, {3, 4, 6, 5}, {2, 4, 6, 8}, {5, 6, 8, 7}}};
    std::string lines;
    // Face numbers run on from box to box. The box with index 2 has faces 13 to 18, shader 3 and
    // vertices from 17, since first is 16.
    for (int number = 6 * box + 1; const auto& [a, b, c, d] : Sides) {
        const int first = 8 * box;
        lines += formatted("%d %d 4 %d %d %d %d\r\n", number++, box + 1, first + a, first + b,
                           first + c, first + d);
    }
    return lines;
}

} // namespace

std::string barDescription(const std::vector<int>& heights, int opacity) {
    constexpr std::array Colours{"255,0,0", "0,255,0", "0,0,255"};
    const int count = static_cast<int>(heights.size());
    // A bar and its gap; the 300 added here is the gap that the last bar does not need. Three bars
    // give 15100 / 3 = 5033, so each is 4733 wide and the last ends at 7399, rounded down. There
    // must be at least one bar, or this divides by zero.
    const int pitch = (14800 + 300) / count;

    std::string vertices;
    std::string faces;
    std::string shaders;
    // One round more than there are bars. The last is the base, for which heights has no entry.
    for (int box = 0; box <= count; ++box) {
        const bool isBase = box == count;
        const int left = -7400 + box * pitch;
        vertices += isBase
                        ? boxVertices(-8000, 8000, -6600, -6000, 4000)
                        : boxVertices(left, left + pitch - 300, -6000, heights[box] - 6000, 2000);
        faces += boxFaces(box);
        shaders += formatted("shader flat color=%s,%d facet\r\n",
                             isBase ? "255,255,255" : Colours[box % 3], opacity);
    }
    // The counts must match the blocks that follow. One bar gives 16 vertices, 12 faces and 2
    // shaders, base included.
    return formatted("%d 6 %d %d\r\n\r\n", 8 * count + 8, 6 * count + 6, count + 1) + vertices +
           "\r\n" + faces + shaders;
}

standins::Face rectangle(float left, float bottom, float right, float top, float z,
                         const standins::Shader& shader) {
    // Clockwise from the top left as seen with y upwards, while the place on a texture counts
    // downwards from 0 at the top. Tests pick corners by this order; corner 2 is the bottom right.
    return {shader,
            {{.position = {left, top, z}, .place = {0, 0}},
             {.position = {right, top, z}, .place = {1, 0}},
             {.position = {right, bottom, z}, .place = {1, 1}},
             {.position = {left, bottom, z}, .place = {0, 1}}}};
}

// size_ has to be declared before pixels_, whose length is taken from it. The source is used up,
// one readLine for each row from the top.
Bitmap::Bitmap(Picture&& picture) : size_(picture.size()), pixels_(size_.width * size_.height) {
    for (std::span rest = pixels_; !rest.empty(); rest = rest.subspan(size_.width)) {
        picture.readLine(rest.first(size_.width));
    }
}

void Bitmap::readLine(std::span<Pixel> line) {
    // Reading moves y_ on, so a Bitmap can serve as a source just once. A line beyond the last
    // throws, through the checked access in at().
    std::ranges::generate(line, [this, x = 0]() mutable { return at(x++, y_); });
    ++y_;
}

} // namespace testing_support
