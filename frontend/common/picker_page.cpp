#include "frontend/common/picker_page.h"

#include <algorithm>
#include <chrono>

#include "frontend/common/text_screen.h"

namespace frontend {
namespace {

using namespace std::chrono_literals;

constexpr CellRect ListArea{3, 3, 78, 23};
constexpr int Lines = ListArea.Bottom - ListArea.Top + 1;
constexpr int NamesInARow = 5;
constexpr int ColumnPitch = 15;
constexpr int LabelWidth = 12;

// These only keep the movement slow enough for the eye.
constexpr auto ScrollPace = 5ms;
constexpr auto HighlightPace = 2ms;

void SetWindow(CellRect area) { console::setWindow(area.Left, area.Top, area.Right, area.Bottom); }

} // namespace

PickerPage::PickerPage(std::span<const ListedFile> files, HighlightLook look,
                       ScreenGeometry geometry, Point pointer)
    : files_(files), look_(look), geometry_(geometry),
      rows_((std::ssize(files) + NamesInARow - 1) / NamesInARow),
      rowHeight_(geometry.ScreenHeight / (std::ssize(files) / NamesInARow + 2)),
      firstVisible_(FirstRowFor(DepthOf(pointer))), selected_{0, DepthOf(pointer) / rowHeight_} {
    console::setTextColour(Colour::Black);
    SetWindow(ListArea);
    console::clear();
    for (int line = 0; line < Lines; ++line) {
        DrawRow(firstVisible_ + line);
    }
}

PickerPage::~PickerPage() { SetWindow(FullScreen); }

void PickerPage::Follow(Point pointer) {
    ScrollDownTo(DepthOf(pointer));
    ScrollUpTo(DepthOf(pointer));
    const std::optional<Place> place = PlaceAt(pointer);
    if (place && (*place != selected_ || !highlighted_)) {
        RemoveHighlight();
        selected_ = *place;
        Highlight();
    }
}

int PickerPage::Top() const { return (firstVisible_ + 1) * rowHeight_; }

int PickerPage::Bottom() const { return Top() + Lines * rowHeight_; }

// The list opens at a multiple of 22 rows.
int PickerPage::FirstRowFor(int depth) const {
    constexpr int Stride = Lines + 1;
    int row = 0;
    while (depth > (Stride + row) * rowHeight_ && row <= rows_) {
        ++row;
    }
    const bool roomBelow = row + Stride < rows_;
    return (roomBelow ? row + Stride - 1 : row) / Stride * Stride;
}

std::optional<PickerPage::Place> PickerPage::PlaceAt(Point pointer) const {
    const int column =
        std::clamp(pointer.X / (geometry_.ScreenWidth / NamesInARow), 0, NamesInARow - 1);
    if (rows_ == 1) {
        return Place{column, 0};
    }
    const int depth = DepthOf(pointer);
    const int row = depth / rowHeight_ - 1;
    if (depth <= Top() || depth >= Bottom() || row >= rows_) {
        return std::nullopt;
    }
    return Place{column, row};
}

ListedFile PickerPage::FileAt(Place place) const {
    const int index = place.Row * NamesInARow + place.Column;
    return index < std::ssize(files_) ? files_[index] : ListedFile();
}

void PickerPage::MoveCursorTo(Place place) const {
    console::moveTo(3 + place.Column * ColumnPitch, place.Row - firstVisible_ + 1);
}

void PickerPage::DrawRow(int row) const {
    for (int column = 0; column < NamesInARow; ++column) {
        MoveCursorTo({column, row});
        Write(Colour::Black, FileAt({column, row}).Label);
    }
}

void PickerPage::ScrollDownTo(int depth) {
    if (depth <= Bottom() || firstVisible_ + Lines >= rows_) {
        return;
    }
    RemoveHighlight();
    do {
        console::delay(ScrollPace);
        WriteAt(1, Lines, "\n");
        ++firstVisible_;
        DrawRow(firstVisible_ + Lines - 1);
    } while (depth >= Bottom() && firstVisible_ + Lines <= rows_);
}

void PickerPage::ScrollUpTo(int depth) {
    while (depth <= Top() && firstVisible_ > 0) {
        RemoveHighlight();
        console::delay(ScrollPace);
        console::moveTo(1, 1);
        console::insertLine();
        --firstVisible_;
        DrawRow(firstVisible_);
    }
}

void PickerPage::Highlight() {
    highlighted_ = true;
    if (const std::string label = FileAt(selected_).Label; !label.empty()) {
        console::delay(HighlightPace);
        console::setBackground(look_.Background);
        MoveCursorTo(selected_);
        Write(look_.Text, PadRight(label, LabelWidth));
        console::setBackground(look_.BackgroundAfterwards);
    }
}

void PickerPage::RemoveHighlight() {
    if (const std::string label = FileAt(selected_).Label; highlighted_ && !label.empty()) {
        MoveCursorTo(selected_);
        Write(Colour::Black, PadRight(label, LabelWidth));
        console::delay(ScrollPace);
    }
    highlighted_ = false;
}

} // namespace frontend
