// Lines, boxes and text. Every shape touches each of its pixels once, so that drawing it a second
// time by exclusive or takes it away.
#include <algorithm>
#include <cstdlib>

#include "platform/base/rounding.h"
#include "platform/kit/gx.h"
#include "platform/kit/state.h"

namespace kit {
namespace {

// Both corners belong to it.
struct Rectangle {
    // The default covers the largest mode, so a fresh viewport never needs to know the current
    // one; drawable() cuts it to the screen.
    int left = 0;
    int top = 0;
    int right = machine::LargestMode.width - 1;
    int bottom = machine::LargestMode.height - 1;

    bool isEmpty() const { return left > right || top > bottom; }

    // Rectangles that do not meet give an empty one: columns 10..20 within 30..40 become left 30,
    // right 20. Callers must therefore test isEmpty() before using the result.
    Rectangle within(const Rectangle& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    Rectangle movedBy(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
};

// The viewport and the clip rectangle are in screen coordinates, while the current point (x, y)
// counts from the viewport's corner. The initialisers are also what resetDrawingState() returns
// to.
struct DrawingState {
    int colour = static_cast<int>(Colour::White);
    int fillColour = 0;
    int lineWidth = 1;
    GxRasterOp operation = GxRasterOp::Replace;
    Rectangle viewport;
    Rectangle clip;
    bool clipping = false;
    int x = 0;
    int y = 0;
};

DrawingState state;

bool isColour(int colour) { return colour >= 0 && colour <= 255; }

Rectangle drawable() {
    const machine::VideoMode mode = screen().mode();
    if (mode.isText()) {
        // An empty rectangle makes paint() return at once, which is how drawing in text mode comes
        // to do nothing.
        return {0, 0, -1, -1};
    }
    const Rectangle area = state.viewport.within({0, 0, mode.width - 1, mode.height - 1});
    return state.clipping ? area.within(state.clip) : area;
}

// `area` is in the viewport's coordinates.
void paint(const Rectangle& area, int colour, GxRasterOp operation = state.operation) {
    // All clipping happens here, after the move to screen coordinates, so shapes may pass any area
    // and the loops below need no bounds checks. The default operation is read from the state at
    // each call.
    const Rectangle part = area.movedBy(state.viewport.left, state.viewport.top).within(drawable());
    if (part.isEmpty()) {
        return;
    }
    // The mask fits the colour to the mode: 20 becomes 4 on a 16-colour screen. Exclusive or then
    // cannot leave the mode's range either.
    const int ink = colour & gxMaxColor();
    for (int y = part.top; y <= part.bottom; ++y) {
        for (std::uint8_t& pixel :
             screen().pixels(y).subspan(part.left, part.right - part.left + 1)) {
            pixel = static_cast<std::uint8_t>(operation == GxRasterOp::Replace ? ink : pixel ^ ink);
        }
    }
}

// Walks the longer axis from `a0` to `a1`, as far as any screen reaches.
template <typename Stroke> void walk(int a0, int b0, int a1, int b1, Stroke stroke) {
    // Ordering the ends makes a line hit the same pixels from whichever end it is drawn, which
    // erasing by exclusive or depends on.
    if (a0 > a1) {
        std::swap(a0, a1);
        std::swap(b0, b1);
    }
    // Since a is the longer axis, equal ends mean a single point, and a slope of 0 avoids dividing
    // by zero.
    const double slope = a0 == a1 ? 0 : static_cast<double>(b1 - b0) / (a1 - a0);
    // Limiting the loop keeps far-off ends from costing time. The slope is still measured from the
    // true a0, so the visible part does not shift.
    for (int a = std::max(a0, 0); a <= std::min(a1, machine::LargestMode.width); ++a) {
        // Centres the width on the line: width 3 covers one pixel on either side, while width 2
        // puts its extra pixel on the higher side.
        const int first = b0 + base::roundHalfEven(slope * (a - a0)) - (state.lineWidth - 1) / 2;
        stroke(a, first, first + state.lineWidth - 1);
    }
}

void drawGlyph(char character) {
    int y = state.y;
    for (const std::uint8_t line : machine::glyph(machine::Font::Rom8, character)) {
        for (int i = 0; i < machine::GlyphWidth; ++i) {
            // Background pixels are painted as 0, which blackens them under Replace and changes
            // nothing under exclusive or.
            paint({state.x + i, y, state.x + i, y}, machine::isInk(line, i) ? state.colour : 0);
        }
        ++y;
    }
    // The note, in screen coordinates, lets Screen::captions() read the text back from the
    // picture.
    if (gxQueryMode() == GxMode::Graphics) {
        screen().noteGlyph(state.viewport.left + state.x, state.viewport.top + state.y,
                           machine::Font::Rom8, character);
    }
}

int drawn() {
    screen().touch();
    return gxSuccess;
}

// Stores a setting unless it is refused.
template <typename T> int set(T& setting, T value, bool valid = true) {
    if (valid) {
        setting = value;
    }
    return valid ? gxSuccess : gxErrorBadArgument;
}

int setArea(Rectangle& setting, const Rectangle& area) {
    // The corners must come in order, unlike those of gxBox. Equal corners make a valid area of
    // one pixel, and a right or bottom edge beyond the screen is accepted because drawable() cuts
    // it.
    return set(setting, area, area.left >= 0 && area.top >= 0 && !area.isEmpty());
}

} // namespace

void resetDrawingState() { state = {}; }

int gxSetColor(int colour) { return set(state.colour, colour, isColour(colour)); }
int gxGetColor() { return state.colour; }
int gxSetRasterOp(GxRasterOp operation) { return set(state.operation, operation); }
GxRasterOp gxGetRasterOp() { return state.operation; }

int gxFillStyle(int pattern, int colour) {
    return set(state.fillColour, colour, pattern == gxSolidFill && isColour(colour));
}

int gxLineStyle(int pattern, int width) {
    return set(state.lineWidth, width, pattern == gxSolidLine && width >= 1);
}

int gxTextFont(int font) { return font == gxRomFont8x8 ? gxSuccess : gxErrorBadArgument; }

int gxViewport(int x1, int y1, int x2, int y2) { return setArea(state.viewport, {x1, y1, x2, y2}); }
int gxClipRect(int x1, int y1, int x2, int y2) { return setArea(state.clip, {x1, y1, x2, y2}); }
int gxClipEnable(bool on) { return set(state.clipping, on); }

int gxClearViewport() {
    // Replace is passed explicitly, because exclusive or with 0 would clear nothing. An enabled
    // clip rectangle limits the clearing too.
    paint(Rectangle(), 0, GxRasterOp::Replace);
    return drawn();
}

int gxMoveTo(int x, int y) {
    state.x = x;
    state.y = y;
    return gxSuccess;
}

int gxGetPosition(int& x, int& y) {
    x = state.x;
    y = state.y;
    return gxSuccess;
}

int gxLineTo(int x, int y) {
    // Walking the longer axis leaves no gaps: from (0, 0) to (3, 8) it takes a step for each y.
    // The second branch swaps the axes on the way in and swaps them back in its stroke.
    if (std::abs(x - state.x) >= std::abs(y - state.y)) {
        walk(state.x, state.y, x, y, [](int a, int b0, int b1) {
            paint({a, b0, a, b1}, state.colour);
        });
    } else {
        walk(state.y, state.x, y, x, [](int a, int b0, int b1) {
            paint({b0, a, b1, a}, state.colour);
        });
    }
    gxMoveTo(x, y);
    return drawn();
}

int gxBox(int x1, int y1, int x2, int y2, GxBoxStyle style) {
    const Rectangle box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    const Rectangle inside{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    // A box at most two pixels wide or high is all outline: columns 4..5 would have an inside of
    // 5..4. Painting it whole avoids touching pixels twice where opposite edges coincide.
    if (style == GxBoxStyle::Fill || inside.isEmpty()) {
        paint(box, style == GxBoxStyle::Fill ? state.fillColour : state.colour);
        return drawn();
    }
    paint({box.left, box.top, box.right, box.top}, state.colour);
    paint({box.left, box.bottom, box.right, box.bottom}, state.colour);
    // The sides leave out the corners, which the top and bottom edges have painted already; a
    // second exclusive or would remove them.
    paint({box.left, inside.top, box.left, inside.bottom}, state.colour);
    paint({box.right, inside.top, box.right, inside.bottom}, state.colour);
    if (style == GxBoxStyle::OutlineAndFill) {
        paint(inside, state.fillColour);
    }
    return drawn();
}

int gxText(std::string_view text) {
    for (const char c : text) {
        drawGlyph(c);
        state.x += machine::GlyphWidth;
    }
    return drawn();
}

int gxGetPixel(int x, int y) {
    const machine::VideoMode mode = screen().mode();
    x += state.viewport.left;
    y += state.viewport.top;
    // The viewport only shifts the point here. Pixels outside the viewport or the clip rectangle
    // can still be read, as the limits are those of the screen.
    return x >= 0 && x < mode.width && y >= 0 && y < mode.height ? screen().pixels(y)[x] : 0;
}

} // namespace kit
