// The window itself, and the machine's picture in it.
#pragma once

#include <SDL.h>

#include <memory>

#include "host/window/scaler.h"
#include "platform/machine/screen.h"

namespace host {

class Canvas {
public:
    // Throws Unavailable when no display opens.
    Canvas();

    // Sends the display only the lines that have changed.
    void draw(const machine::Screen& screen, bool blinkOn);

    // The display has lost what it showed, so the next draw() sends everything.
    void invalidate() { frame_ = {}; }

    // From the window's coordinates.
    machine::Place placeOf(machine::VideoMode mode, int x, int y) const;

private:
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
    Scaler scaler_;
    Frame frame_;
};

} // namespace host
