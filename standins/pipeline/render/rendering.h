// Scan conversion: the picture of a shaded scene, clear wherever there is no face.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "standins/pipeline/render/sample_row.h"

namespace standins {

using TextureLoader = std::function<Texture(int number)>;

class Rendering : public Picture {
public:
    // A pixel is the mean of `samples`, across and down. The view fills the picture in any size.
    Rendering(Scene scene, Size size, Size samples, const TextureLoader& load = loadTexture);

    Size size() const override { return size_; }
    void readLine(std::span<Pixel> line) override;

private:
    Surface surfaceFor(const Shader& shader, const TextureLoader& load);
    void advanceTo(int row);

    Size size_;
    Size samples_;
    std::map<int, Texture> textures_;
    std::vector<Triangle> triangles_;
    std::vector<const Triangle*> waiting_; // the one that begins next is last
    std::vector<const Triangle*> active_;  // those on the current row, in the model's order
    SampleRow sampleRow_;
    int row_ = 0;
};

} // namespace standins
