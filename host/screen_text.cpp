#include "host/screen_text.h"

#include <algorithm>
#include <tuple>

namespace host {
namespace {

using machine::Caption;

int length(const std::string& text) { return static_cast<int>(text.size()); }

// The blanks between two captions, if they are few enough for the second to go on from the first.
std::optional<int> blanksBetween(const Caption& before, const Caption& next) {
    const int blanks = (next.x - before.x) / machine::GlyphWidth - length(before.text);
    return next.y == before.y && blanks >= 0 && blanks <= 1 ? std::optional(blanks) : std::nullopt;
}

bool shareColumns(const Phrase& a, const Phrase& b) {
    return a.column < b.column + length(b.text) && b.column < a.column + length(a.text);
}

// Each at the cell under its first pixel, or as much further left as it needs to be whole.
std::vector<Phrase> joinCaptions(const std::vector<Caption>& captions, Size picture, Size grid) {
    std::vector<Phrase> phrases;
    const Caption* before = nullptr;
    for (const Caption& caption : captions) {
        const auto blanks = before != nullptr ? blanksBetween(*before, caption) : std::nullopt;
        if (!blanks) {
            const int middle = caption.y + machine::GlyphWidth / 2;
            phrases.push_back(
                {caption.x * grid.width / picture.width, middle * grid.height / picture.height});
        }
        Phrase& phrase = phrases.back();
        phrase.text += std::string(blanks.value_or(0), ' ') + caption.text;
        phrase.colours.resize(phrase.text.size(), caption.colour);
        phrase.column = std::max(0, std::min(phrase.column, grid.width - length(phrase.text)));
        before = &caption;
    }
    return phrases;
}

// A picture has about twice as many lines of text as a terminal. Phrases that collide make way
// downward, and then those at the bottom edge push back upward.
void separateRows(std::vector<Phrase>& phrases, int rows) {
    for (auto lower = phrases.begin(); lower != phrases.end(); ++lower) {
        for (auto upper = phrases.begin(); upper != lower; ++upper) {
            if (shareColumns(*upper, *lower)) {
                lower->row = std::max(lower->row, upper->row + 1);
            }
        }
    }
    for (auto upper = phrases.rbegin(); upper != phrases.rend(); ++upper) {
        upper->row = std::min(upper->row, rows - 1);
        for (auto lower = phrases.rbegin(); lower != upper; ++lower) {
            if (shareColumns(*upper, *lower)) {
                upper->row = std::min(upper->row, lower->row - 1);
            }
        }
    }
}

std::vector<std::string> rowsOf(const machine::Screen& screen) {
    constexpr Size Page{machine::TextColumns, machine::TextRows};
    std::vector<std::string> rows(Page.height, std::string(Page.width, ' '));
    const machine::VideoMode mode = screen.mode();
    if (mode.isText()) {
        for (int row = 0; row < Page.height; ++row) {
            rows[row] = screen.rowText(row + 1);
        }
        return rows;
    }
    for (const Phrase& phrase : placeCaptions(screen.captions(), {mode.width, mode.height}, Page)) {
        if (phrase.row >= 0) {
            rows[phrase.row].replace(phrase.column, phrase.text.size(), phrase.text);
        }
    }
    return rows;
}

} // namespace

std::vector<Phrase> placeCaptions(std::vector<Caption> captions, Size picture, Size grid) {
    std::ranges::sort(captions, {}, [](const Caption& c) { return std::tuple(c.y, c.x); });
    std::vector<Phrase> phrases = joinCaptions(captions, picture, grid);
    separateRows(phrases, grid.height);
    return phrases;
}

std::string screenText(const machine::Screen& screen) {
    std::string text;
    for (const std::string& row : rowsOf(screen)) {
        const std::string line = machine::toUtf8(row);
        text += line.substr(0, line.find_last_not_of(' ') + 1) + '\n';
    }
    return text;
}

} // namespace host
