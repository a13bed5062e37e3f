// A width and a height, in pixels or in characters.
#pragma once

namespace host {

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

} // namespace host
