/*
 * Turns a scene into picture lines, from the top down. The constructor cuts the faces into
 * triangles on the grid of samples and sorts them by their first row. Each readLine then takes the
 * next samples_.height rows of that grid, while advanceTo keeps the active triangles in step and
 * SampleRow adds up the colours. Rows and waiting triangles only move forward, so a line cannot be
 * read twice.
 */
#include "standins/pipeline/render/rendering.h"

#include "standins/pipeline/model/clipping.h"

namespace standins {

Rendering::Rendering(Scene scene, Size size, Size samples, const TextureLoader& load)
    : size_(size), samples_(samples), sampleRow_(size.width, samples.width) {
    if (scene.view.perspective) {
        clip(scene.model.faces, InFrontOfEye);
    }
    const Size grid{size.width * samples.width, size.height * samples.height};
    for (const auto& [shader, corners] : scene.model.faces) {
        const Surface surface = surfaceFor(shader, load);
        // A fan around the first corner: five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4), and
        // fewer than three give nothing.
        for (std::size_t i = 2; i < corners.size() && shader.opacity != 0; ++i) {
            triangles_.emplace_back(std::array{corners[0], corners[i - 1], corners[i]}, surface,
                                    scene.view, grid);
        }
    }
    // Pointers are taken only now, because a growing triangles_ would move its elements.
    for (const Triangle& triangle : triangles_) {
        waiting_.push_back(&triangle);
    }
    std::ranges::sort(waiting_, std::greater(), [](const Triangle* t) { return t->rows().first; });
}

Surface Rendering::surfaceFor(const Shader& shader, const TextureLoader& load) {
    const int number = shader.textureMap;
    if (number == 0) {
        return {shader};
    }
    // Triangles keep pointers to these textures, which stay valid because a std::map does not move
    // its elements when it grows.
    if (!textures_.contains(number)) {
        textures_.emplace(number, load(number));
    }
    return {shader, &textures_.at(number)};
}

void Rendering::advanceTo(int row) {
    for (; !waiting_.empty() && waiting_.back()->rows().first <= row; waiting_.pop_back()) {
        // All triangles stand in one vector, so order by address is the model's order, which
        // decides between triangles in one plane.
        active_.insert(std::ranges::lower_bound(active_, waiting_.back()), waiting_.back());
    }
    std::erase_if(active_, [row](const Triangle* t) { return t->rows().end <= row; });
}

void Rendering::readLine(std::span<Pixel> line) {
    std::vector<Layer> sums(line.size());
    for (const int end = row_ + samples_.height; row_ < end; ++row_) {
        advanceTo(row_);
        if (!active_.empty()) {
            sampleRow_.render(row_, active_, sums);
        }
    }
    const float share = 1.0F / static_cast<float>(samples_.width * samples_.height);
    std::ranges::transform(sums, line.begin(),
                           [share](Layer sum) { return (sum * share).pixel(); });
}

} // namespace standins
