// Reading text back from a graphics screen. Drawing never has to withdraw a note: a glyph that was
// painted over no longer matches its pixels.
#include <bitset>

#include "platform/machine/screen.h"

namespace machine {

void Screen::noteGlyph(int x, int y, Font font, char character) {
    if (x >= 0 && y >= 0 && x + GlyphWidth <= mode_.width &&
        y + static_cast<int>(font) <= mode_.height) {
        glyphs_[y / GlyphWidth][x / GlyphWidth] = {static_cast<std::uint8_t>(x % GlyphWidth),
                                                   static_cast<std::uint8_t>(y % GlyphWidth), font,
                                                   character};
    }
}

// The colour of the glyph, if that stands at (x, y) in one colour that its background lacks.
std::optional<std::uint8_t> Screen::inkOf(const GlyphNote& note, int x, int y) const {
    std::bitset<256> inks;
    std::bitset<256> papers;
    std::uint8_t ink = 0;
    for (const std::uint8_t line : glyph(note.font, note.character)) {
        for (int i = 0; i < GlyphWidth; ++i) {
            const std::uint8_t pixel = pixels_[y % LargestMode.height][(x + i) % LargestMode.width];
            (isInk(line, i) ? inks : papers).set(pixel);
            ink = isInk(line, i) ? pixel : ink;
        }
        ++y;
    }
    return inks.count() == 1 && papers.any() && !papers[ink] ? std::optional(ink) : std::nullopt;
}

void Screen::readCaptions(int slotRow, std::vector<Caption>& captions) const {
    bool continuing = false;
    std::string blanks; // they belong to a caption only when more of it follows
    for (int slot = 0; slot < std::ssize(glyphs_[slotRow]); ++slot) {
        const GlyphNote note = glyphs_[slotRow][slot];
        const int x = slot * GlyphWidth + note.offsetX;
        const int y = slotRow * GlyphWidth + note.offsetY;
        if (note.character == ' ') {
            blanks += ' ';
            continue;
        }
        const auto ink = note.character != '\0' ? inkOf(note, x, y) : std::nullopt;
        if (ink && continuing && captions.back().colour == *ink && captions.back().y == y) {
            captions.back().text += blanks + note.character;
        } else if (ink) {
            captions.push_back({x, y, *ink, {note.character}, note.font});
        }
        continuing = ink.has_value();
        blanks.clear();
    }
}

std::vector<Caption> Screen::captions() const {
    std::vector<Caption> result;
    for (int slotRow = 0; slotRow < std::ssize(glyphs_); ++slotRow) {
        readCaptions(slotRow, result);
    }
    return result;
}

} // namespace machine
