/*
 * Loads a texture map and blends colours out of it. loadTexture pairs an image with its repeat
 * counts, and the constructor reads the image's lines once, in order, into a single array. A
 * lookup multiplies the place by the counts and wraps it into the map, so places outside 0 to 1
 * work as well.
 */
#include "standins/pipeline/render/texture.h"

#include <cmath>
#include <stdexcept>

#include "platform/base/text.h"
#include "platform/dos/file.h"
#include "tools/lib/support/settings.h"

namespace standins {
namespace {

// Two neighbouring pixels along one axis, and how far a place lies from the first to the second.
struct Neighbours {
    int first;
    int second;
    float share;
};

// In a length of 4, place 0.9 gives pixel 4.1: the first neighbour is 3, the second wraps to 0,
// and the share is 0.1. Place 0 gives 0.5, halfway between pixels 3 and 0.
Neighbours neighboursOf(double place, int length) {
    // Taking away the floor also brings negative places inside: -0.25 becomes 0.75. Infinity and
    // NaN are taken as 0, since casting them to int below would be undefined.
    const double inside = std::isfinite(place) ? place - std::floor(place) : 0;
    const double pixel = inside * length + 0.5; // from the middle of the pixel before the first
    const int second = static_cast<int>(pixel);
    return {(second + length - 1) % length, second % length, static_cast<float>(pixel - second)};
}

Repeats readRepeats(const std::string& path) {
    const std::vector<std::string> words = base::split(dos::readTextFile(path));
    const auto count = [&](std::size_t index) {
        // A missing word counts as 0 and so meets the same refusal as a count below 1.
        const auto number = index < words.size() ? base::parseNumber<int>(words[index]) : 0;
        if (!number || *number < 1) {
            throw std::runtime_error(path + " does not begin with two counts");
        }
        return *number;
    };
    return {count(0), count(1)};
}

} // namespace

Texture::Texture(Picture& picture, Repeats repeats) : size_(picture.size()), repeats_(repeats) {
    for (int y = 0; y < size_.height; ++y) {
        // The array grows first, so that its last part is the room for the line about to be read.
        pixels_.resize(pixels_.size() + size_.width);
        picture.readLine(std::span(pixels_).last(size_.width));
    }
}

Tint Texture::at(MapPlace place) const {
    const Neighbours x = neighboursOf(double{place.u} * repeats_.across, size_.width);
    const Neighbours y = neighboursOf(double{place.v} * repeats_.down, size_.height);
    const auto onLine = [&](int line) {
        const auto colour = [&](int column) {
            return Layer::of(pixels_[line * size_.width + column]).overBlack;
        };
        return mix(colour(x.first), colour(x.second), x.share);
    };
    return mix(onLine(y.first), onLine(y.second), y.share);
}

Texture loadTexture(int number) {
    const std::string directory(base::trim(tools::getDefault("STBLPATH", ".")));
    const auto path = [&](const char* stem) {
        return directory + '/' + stem + '.' + std::to_string(number);
    };
    ImageFile image(path("txrmap"));
    return {image, readRepeats(path("txrdat"))};
}

} // namespace standins
