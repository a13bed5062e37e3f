/*
 * Opens a window through SDL and keeps the machine's picture in it, scaled and centred. draw()
 * passes a photograph of the screen to the scaler, which reports the band of lines to renew, and
 * copies just those to the window surface; a changed frame, also after invalidate(), brings a full
 * redraw. The order of the members matters: video comes up before the window and goes down after
 * it.
 */
#include "host/window/canvas.h"

#include <algorithm>
#include <utility>

#include "host/monitor.h"
#include "platform/dos/program.h"

namespace host {
namespace {

constexpr Size SmallestWindow{640, 480};

// The largest whole multiple that leaves room for a title bar.
Size firstWindowSize() {
    constexpr int TitleBarHeight = 40;
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // On 1920 by 1080 usable pixels the two factors are 3 and 2, so the window becomes 1280 by
    // 960. With an empty desktop the factor is still 1.
    const int factor = std::max(1, std::min(desktop.w / SmallestWindow.width,
                                            (desktop.h - TitleBarHeight) / SmallestWindow.height));
    return {SmallestWindow.width * factor, SmallestWindow.height * factor};
}

SDL_Window* createWindow() {
    const Size size = firstWindowSize();
    SDL_Window* window = SDL_CreateWindow("TALO", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.width, size.height, SDL_WINDOW_RESIZABLE);
    if (window == nullptr) {
        throw Unavailable(std::string("cannot open a window: ") + SDL_GetError());
    }
    SDL_SetWindowMinimumSize(window, SmallestWindow.width, SmallestWindow.height);
    return window;
}

void copyLines(const Scaler& scaler, Band band, Frame frame, SDL_Surface& surface) {
    static_assert(sizeof(base::Rgb) == 3);
    const int left = frame.left * surface.format->BytesPerPixel;
    auto* const corner = static_cast<std::uint8_t*>(surface.pixels) +
                         (frame.top + band.first) * surface.pitch + left;
    // Reads all the lines in one go from the first one's address, which works because the scaler
    // keeps them one after another without padding.
    SDL_ConvertPixels(frame.size.width, band.end - band.first, SDL_PIXELFORMAT_RGB24,
                      scaler.line(band.first).data(), frame.size.width * 3, surface.format->format,
                      corner, surface.pitch);
}

} // namespace

Canvas::Video::Video() {
    SDL_SetHint("SDL_NO_SIGNAL_HANDLERS", "1");
    SDL_SetHint("SDL_MOUSE_AUTO_CAPTURE", "0");
    SDL_SetHint("SDL_MOUSE_FOCUS_CLICKTHROUGH", "1");
    SDL_SetHint("SDL_VIDEO_ALLOW_SCREENSAVER", "1");
    SDL_SetHint("SDL_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR", "0");

    // Left to itself, SDL would rather draw off the screen, or take the console over, than fail.
    const auto opens = [](const char* driver, std::string_view variable) {
        return dos::hostVariable(variable) && SDL_VideoInit(driver) == 0;
    };
    if (opens("x11", "DISPLAY")) {
        SDL_SetHint("SDL_FRAMEBUFFER_ACCELERATION", "0"); // OpenGL would send whole frames
    } else if (!opens("wayland", "WAYLAND_DISPLAY")) {
        // The destructor does not run when the constructor throws, so SDL is shut down here.
        SDL_Quit();
        throw Unavailable("no display opens");
    }
}

Canvas::Video::~Video() {
    SDL_VideoQuit();
    SDL_Quit();
}

Canvas::Canvas() : window_(createWindow(), SDL_DestroyWindow) {}

void Canvas::draw(const machine::Screen& screen, bool blinkOn) {
    SDL_Surface* const surface = SDL_GetWindowSurface(window_.get());
    if (surface == nullptr) {
        // The scaler has not seen this picture yet, so a later draw() still finds its changes.
        return;
    }
    const Frame frame = frameFor(screen.mode(), {surface->w, surface->h});
    const Band changed = scaler_.update(machine::photograph(screen, blinkOn), frame.size);
    if (std::exchange(frame_, frame) != frame) {
        // Black clears the margins, where an earlier frame may have left part of the picture.
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        copyLines(scaler_, {0, frame.size.height}, frame, *surface);
        SDL_UpdateWindowSurface(window_.get());
    } else if (!changed.empty()) {
        copyLines(scaler_, changed, frame, *surface);
        const SDL_Rect area{frame.left, frame.top + changed.first, frame.size.width,
                            changed.end - changed.first};
        SDL_UpdateWindowSurfaceRects(window_.get(), &area, 1);
    }
}

machine::Place Canvas::placeOf(machine::VideoMode mode, int x, int y) const {
    // The frame is worked out afresh, because invalidate() may have emptied frame_.
    Size window;
    SDL_GetWindowSize(window_.get(), &window.width, &window.height);
    return frameFor(mode, window).placeOf(x, y);
}

} // namespace host
