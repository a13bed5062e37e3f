// Texture maps. Map n is the image txrmap.n, and the text txrdat.n, which says how often that is
// repeated across and down.
#pragma once

#include <vector>

#include "standins/pipeline/model/model.h"
#include "standins/pipeline/picture/picture.h"

namespace standins {

struct Repeats {
    int across = 1;
    int down = 1;
};

class Texture {
public:
    Texture(Picture& picture, Repeats repeats);

    // Between the four nearest pixels; the map continues beyond each edge with the opposite one.
    Tint at(MapPlace place) const;

private:
    Size size_;
    Repeats repeats_;
    std::vector<Pixel> pixels_;
};

// From the directory that the setting STBLPATH names, or without that from the current one.
Texture loadTexture(int number);

} // namespace standins
