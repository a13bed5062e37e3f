// The machine's picture at the size of the window.
#pragma once

#include <span>
#include <vector>

#include "host/size.h"
#include "platform/machine/input.h"
#include "platform/machine/picture.h"

namespace host {

// The part of the window that the picture fills.
struct Frame {
    int left = 0;
    int top = 0;
    Size size;

    // Its outermost pixels are the picture's edges, and so is everything beyond them.
    machine::Place placeOf(int x, int y) const;

    bool operator==(const Frame&) const = default;
};

// As large as fits, in the middle. Graphics modes are 4:3 like the monitors that they were made
// for; text keeps square pixels, so that a window of 640 or 1280 pixels shows its font exactly.
Frame frameFor(machine::VideoMode mode, Size window);

// Lines [first, end).
struct Band {
    int first = 0;
    int end = 0;

    bool empty() const { return first >= end; }
};

// Every pixel of the picture becomes a sharp rectangle. Colours are mixed only in those pixels of
// the result that a border runs through, so a whole-number factor mixes none.
class Scaler {
public:
    // Gives the lines of the result that have changed since the last call.
    Band update(machine::Picture picture, Size size);

    std::span<const base::Rgb> line(int y) const;

private:
    // A pixel of the result along one axis: the two of the source that it covers.
    struct Tap {
        int first = 0;
        int second = 0;
        int weightOfSecond = 0; // in 256ths
    };

    static std::vector<Tap> tapsFor(int sourceLength, int resultLength);
    void resize(Size source, Size result);
    void widen(const machine::Picture& picture, int y);
    void heighten(int y);

    machine::Picture shown_;
    Size size_;
    std::vector<Tap> across_;
    std::vector<Tap> down_;
    std::vector<base::Rgb> widened_; // the result's width and the source's height
    std::vector<base::Rgb> result_;
};

} // namespace host
