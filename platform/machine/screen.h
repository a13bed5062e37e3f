// The display adapter: a text page, a frame buffer with its palette, and the cursor.
// Columns and rows count from 1, pixels from 0 at the top left.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/colour.h"
#include "platform/machine/font.h"
#include "platform/machine/signal.h"

namespace machine {

inline constexpr int TextColumns = 80;
inline constexpr int TextRows = 25;

struct VideoMode {
    int width = 0; // in pixels
    int height = 0;
    int colours = 0; // 0 in text mode

    bool isText() const { return colours == 0; }

    // Characters can be written in every mode, on this grid.
    Font font() const { return height >= 400 ? Font::Rom16 : Font::Rom8; }
    int columns() const { return width / GlyphWidth; }
    int rows() const { return height / static_cast<int>(font()); }

    bool operator==(const VideoMode&) const = default;
};

inline constexpr VideoMode TextMode{640, 400, 0};
inline constexpr VideoMode LargestMode{1024, 768, 256};

struct Cursor {
    int column = 1;
    int row = 1;
    bool visible = true;
};

// Both corners belong to it.
struct CellArea {
    int left = 1;
    int top = 1;
    int right = TextColumns;
    int bottom = TextRows;
};

// Text that can be read on a graphics screen, for those who cannot see its pixels.
struct Caption {
    int x = 0; // of its top-left pixel
    int y = 0;
    std::uint8_t colour = 0;
    std::string text;
    Font font = Font::Rom8;
};

// The sixteen named colours, a 6 x 6 x 6 cube (red fastest) and 24 greys that end in white.
const base::Palette& defaultPalette();

// Programs write and the host reads without a lock: a torn picture is followed by a whole one.
class Screen {
public:
    Screen() { setMode(TextMode); }

    VideoMode mode() const { return mode_; }

    // Clears the screen, homes the cursor and loads the default palette.
    void setMode(VideoMode mode);

    Cursor cursor() const { return cursor_; }
    void moveCursor(int column, int row);
    void showCursor(bool visible);

    base::Cell cell(int column, int row) const;
    std::string rowText(int row) const;

    // These three work in graphics modes too, where the background is always black.
    void putCell(int column, int row, base::Cell cell);
    void clear(CellArea area, base::Attribute attribute);
    void scrollUp(CellArea area, base::Attribute attribute);

    // Text mode only.
    void scrollDown(CellArea area, base::Attribute attribute);

    // One line of the frame buffer. Whoever draws in it calls touch() when done.
    std::span<std::uint8_t> pixels(int y);
    std::span<const std::uint8_t> pixels(int y) const;

    const base::Palette& palette() const { return palette_; }
    void setPalette(const base::Palette& palette);

    // Says that a glyph was drawn there. It is a caption for as long as its pixels stand.
    void noteGlyph(int x, int y, Font font, char character);
    std::vector<Caption> captions() const;

    void touch() { changes_.notify(); }
    Signal& changes() { return changes_; }

private:
    // Filed under the 8 x 8 square that holds the glyph's top-left pixel.
    struct GlyphNote {
        std::uint8_t offsetX = 0;
        std::uint8_t offsetY = 0;
        Font font = Font::Rom8;
        char character = '\0'; // NUL: none
    };
    using GlyphRow = std::array<GlyphNote, LargestMode.width / GlyphWidth>;

    std::optional<std::uint8_t> inkOf(const GlyphNote& note, int x, int y) const;
    void readCaptions(int slotRow, std::vector<Caption>& captions) const;
    void copyCells(CellArea area, int fromRow, int toRow);
    void drawCell(int column, int row, base::Cell cell);
    void scrollPictureUp();

    VideoMode mode_;
    Cursor cursor_;
    std::array<std::array<base::Cell, TextColumns>, TextRows> cells_;
    std::array<std::array<std::uint8_t, LargestMode.width>, LargestMode.height> pixels_;
    std::array<GlyphRow, LargestMode.height / GlyphWidth> glyphs_;
    base::Palette palette_;
    Signal changes_;
};

} // namespace machine
