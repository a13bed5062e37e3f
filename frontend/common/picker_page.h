// The scrolling list inside a file picker: up to 500 names, five to a row, and the highlight that
// follows the pointer over them.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "frontend/common/workstation.h"
#include "platform/base/colour.h"

namespace frontend {

struct ListedFile {
    std::string Label;  // as it is shown; empty leaves its place blank
    std::string Answer; // what choosing it gives
};

struct HighlightLook {
    Colour Text;
    Colour Background;
    Colour BackgroundAfterwards;
};

// While it lives, the console's window is the list's area.
class PickerPage {
public:
    static constexpr int Capacity = 500;

    // Draws the rows that lie near the pointer.
    PickerPage(std::span<const ListedFile> files, HighlightLook look, ScreenGeometry geometry,
               Point pointer);
    ~PickerPage();
    PickerPage(const PickerPage&) = delete;
    PickerPage& operator=(const PickerPage&) = delete;

    // Scrolls the page to the pointer and highlights the name there.
    void Follow(Point pointer);

    // Empty where there is no file.
    std::string Selected() const { return FileAt(selected_).Answer; }

private:
    struct Place {
        int Column = 0;
        int Row = 0;

        bool operator==(const Place&) const = default;
    };

    // The pointer's travel from the top of the screen is cut into bands, one for each row.
    int DepthOf(Point pointer) const { return geometry_.ScreenHeight - pointer.Y; }
    int Top() const;
    int Bottom() const;
    int FirstRowFor(int depth) const;
    std::optional<Place> PlaceAt(Point pointer) const;

    ListedFile FileAt(Place place) const;
    void MoveCursorTo(Place place) const;
    void DrawRow(int row) const;
    void ScrollDownTo(int depth);
    void ScrollUpTo(int depth);
    void Highlight();
    void RemoveHighlight();

    std::span<const ListedFile> files_;
    HighlightLook look_;
    ScreenGeometry geometry_;
    int rows_;
    int rowHeight_; // in pixels of the pointer's travel
    int firstVisible_;
    Place selected_;
    bool highlighted_ = false;
};

} // namespace frontend
