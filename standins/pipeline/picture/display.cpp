/*
 * Puts a picture on the graphics screen, and also finds that screen, blanks it and sets its mode.
 * `layOut` scales the picture, centres it over black and gives one tint for each pixel of the
 * screen; `show` turns the tints into palette indices and copies them over. A screen in a text
 * mode counts as none: `graphicsScreen` then throws, while `showIfPossible` does nothing.
 */
#include "standins/pipeline/picture/display.h"

#include <stdexcept>

#include "platform/kit/gx.h"
#include "platform/machine/machine.h"
#include "standins/pipeline/picture/palette.h"
#include "standins/pipeline/picture/scaled.h"

namespace standins {
namespace {

// A picture of the screen's size was made for it. Any other is taken to have square pixels, which
// not every mode has: the monitor is 4 : 3 in all of them.
Size fit(Size picture, Size screen) {
    if (picture == screen) {
        return screen;
    }
    // How much wider than 4 : 3 the picture is. An 800 x 300 picture gives 2, so on a 320 x 200
    // screen it takes the full width and half the height, 320 x 100. A 640 x 480 one gives 1 and
    // fills the screen.
    const double widerBy = (picture.width * 3.0) / (picture.height * 4.0);
    const auto part = [](int length, double share) {
        // The share above 1 is cut back to the full length, and a very narrow picture still keeps
        // one pixel.
        return std::clamp(base::roundHalfEven(length * share), 1, length);
    };
    return {part(screen.width, widerBy), part(screen.height, 1 / widerBy)};
}

std::vector<Tint> layOut(Picture& picture, Size screen) {
    const Size size = fit(picture.size(), screen);
    const int left = (screen.width - size.width) / 2;
    const int top = (screen.height - size.height) / 2;

    ScaledPicture scaled(picture, size);
    std::vector<Pixel> line(size.width);
    std::vector<Tint> pixels(screen.width * screen.height);
    for (int y = top; y < top + size.height; ++y) {
        scaled.readLine(line);
        std::ranges::transform(line, pixels.begin() + y * screen.width + left,
                               [](Pixel pixel) { return Layer::of(pixel).overBlack; });
    }
    return pixels;
}

} // namespace

machine::Screen* findGraphicsScreen() {
    machine::Machine* const pc = machine::find();
    return pc != nullptr && !pc->screen.mode().isText() ? &pc->screen : nullptr;
}

machine::Screen& graphicsScreen() {
    machine::Screen* const screen = findGraphicsScreen();
    if (screen == nullptr) {
        throw std::runtime_error("the display is not in a graphics mode");
    }
    return *screen;
}

void setDisplayMode(int number) {
    constexpr std::array DisplayTypes{kit::gxVga640x480x16,  kit::gxVga640x480x16,
                                      kit::gxVga320x200x256, kit::gxVesa640x480x256,
                                      kit::gxEga640x350x16,  kit::gxVesa1024x768x256};
    const kit::GxMode mode = number == 0 ? kit::GxMode::Text : kit::GxMode::Graphics;
    // The tests stop at the first that fails, so the number is checked before it indexes the
    // table. Chipset, display type and mode are then set in that order.
    if (machine::find() == nullptr || number < 0 || number >= std::ssize(DisplayTypes) ||
        kit::gxSetChipset(kit::chipVESA) != kit::gxSuccess ||
        kit::gxSetDisplay(DisplayTypes[number]) != kit::gxSuccess ||
        kit::gxSetMode(mode) != kit::gxSuccess) {
        throw std::runtime_error("there is no display mode " + std::to_string(number));
    }
}

void blank(machine::Screen& screen) {
    for (int y = 0; y < screen.mode().height; ++y) {
        std::ranges::fill(screen.pixels(y), 0);
    }
    screen.touch();
}

void show(Picture& picture, machine::Screen& screen) {
    const machine::VideoMode mode = screen.mode();
    std::vector<Tint> pixels = layOut(picture, {mode.width, mode.height});
    // Only a mode with 256 colours gets a palette made for the picture. The others keep the
    // screen's, and `dither` is offered just the entries that the mode has. The palette must be
    // made first, since `dither` takes the pixels away.
    const base::Palette palette = mode.colours == 256 ? paletteFor(pixels) : screen.palette();
    const std::vector<std::uint8_t> indices =
        dither(std::move(pixels), mode.width, std::span(palette).first(mode.colours));

    // Only now that all is ready, so that the old picture is never seen in the new colours.
    for (int y = 0; y < mode.height; ++y) {
        std::copy_n(indices.begin() + y * mode.width, mode.width, screen.pixels(y).begin());
    }
    screen.setPalette(palette);
    screen.touch();
}

void showIfPossible(std::string_view path) {
    // The file is opened only once a graphics screen has been found.
    if (machine::Screen* const screen = findGraphicsScreen()) {
        ImageFile image(path);
        show(image, *screen);
    }
}

} // namespace standins
