#include "standins/pipeline/render/wire_frame.h"

#include <cmath>

#include "platform/base/nearest_colour.h"
#include "standins/pipeline/render/projection.h"

namespace standins {
namespace {

// Thin lines need light, so the colour is brightened first, and only the light colours will do.
std::uint8_t inkFor(base::Rgb colour) {
    const Tint tint = Tint::of(colour) + Tint::grey(0.01F); // black becomes white
    const Tint bright = tint * (1 / std::max({tint.red, tint.green, tint.blue}));
    constexpr auto First = static_cast<std::size_t>(Colour::LightBlue);
    constexpr auto Last = static_cast<std::size_t>(Colour::White);
    const auto inks = std::span(machine::defaultPalette()).subspan(First, Last - First + 1);
    return First + base::nearestEntry(inks, base::toPaletteRange(bright.rgb()));
}

// One pixel for each column that the line crosses, or for each row when it is `steep`. Only those
// of the screen are visited, however far beyond it the line goes.
void drawLine(Projected from, Projected to, std::uint8_t ink, machine::Screen& screen) {
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    Size size{screen.mode().width, screen.mode().height};
    if (steep) {
        std::swap(from.x, from.y);
        std::swap(to.x, to.y);
        std::swap(size.width, size.height);
    }
    if (from.x > to.x) {
        std::swap(from, to);
    }
    const double slope = to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0;
    const auto first = static_cast<int>(std::clamp<double>(from.x, 0, size.width));
    for (int x = first; x < size.width && x <= to.x; ++x) {
        const double y = from.y + (std::clamp(x + 0.5, from.x, to.x) - from.x) * slope;
        if (y >= 0 && y < size.height) {
            const int row = static_cast<int>(y);
            (steep ? screen.pixels(x)[row] : screen.pixels(row)[x]) = ink;
        }
    }
}

} // namespace

void drawWireFrame(Scene scene, DepthRange range, machine::Screen& screen) {
    range.nearPlane = std::max(range.nearPlane, InFrontOfEye.nearPlane);
    clip(scene.model.faces, range);
    std::erase_if(scene.model.faces, [](const Face& face) { return face.shader.opacity == 0; });

    const Size grid{screen.mode().width, screen.mode().height};
    for (const auto& [shader, corners] : scene.model.faces) {
        const std::uint8_t ink = inkFor(shader.colour);
        Projected from = project(corners.back().position, scene.view, grid);
        for (const Corner& corner : corners) {
            const Projected to = project(corner.position, scene.view, grid);
            drawLine(std::exchange(from, to), to, ink, screen);
        }
    }
    screen.touch();
}

} // namespace standins
