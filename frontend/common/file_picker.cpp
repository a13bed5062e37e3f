#include "frontend/common/file_picker.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "frontend/common/line_editors.h"
#include "frontend/common/name_list.h"
#include "frontend/common/number_text.h"
#include "frontend/common/picker_page.h"
#include "frontend/common/text_screen.h"
#include "frontend/graphics/pointer.h"
#include "platform/base/text.h"
#include "platform/dos/directory.h"

namespace frontend {
namespace {

constexpr std::size_t MaxFiles = 2 * PickerPage::Capacity;
constexpr int RecentNamesRow = 24;

enum class Answer : std::uint8_t { BaseName, WholeName };

// What a picker shows.
struct Listing {
    std::vector<ListedFile> Files;
    bool Truncated = false;
    std::optional<NameList> RecentNames;
    int MessageRow = 1;
    HighlightLook Look;

    bool HasHalves() const { return Files.size() >= PickerPage::Capacity; }

    std::span<const ListedFile> Half(bool second) const {
        const std::size_t split = std::min<std::size_t>(Files.size(), PickerPage::Capacity);
        return second ? std::span(Files).subspan(split) : std::span(Files).first(split);
    }
};

// Names that are too long for a DOS directory are passed over.
Listing ListFiles(std::string_view pattern, Answer answer) {
    Listing listing;
    for (const dos::Entry& entry : dos::find(pattern)) {
        const std::string name = base::toLower(entry.name);
        const dos::NameParts parts = dos::splitName(name);
        if (parts.stem.size() > 8 || parts.extension.size() > 3) {
            continue;
        }
        if (listing.Files.size() == MaxFiles) {
            listing.Truncated = true;
            break;
        }
        ListedFile& file = listing.Files.emplace_back();
        if (!parts.extension.empty()) {
            file = {name, std::string(answer == Answer::BaseName ? parts.stem : name)};
        }
    }
    std::ranges::sort(listing.Files, {}, &ListedFile::Answer);
    return listing;
}

void DrawRecentNames(const NameList& names) {
    console::setBackground(Colour::Blue);
    WriteAt(2, RecentNamesRow, Blanks(console::Columns - 2));
    console::moveTo(2, RecentNamesRow);
    const auto writeWhatFits = [](Colour colour, const std::string& text) {
        Write(colour, Cut(text, console::Columns - console::cursorColumn()));
    };
    int functionKey = 0;
    for (const std::string& name : names) {
        writeWhatFits(Colour::Yellow, 'F' + IntToText(++functionKey) + ' ');
        writeWhatFits(Colour::White, name + Blanks(2));
    }
    console::setBackground(Colour::LightGrey);
}

void DrawSurroundings(const PickerDialog& dialog, const Listing& listing, bool secondHalf) {
    DrawTextWindow(dialog.Title);
    if (listing.RecentNames) {
        DrawRecentNames(*listing.RecentNames);
    }
    ShowStatusLine("", dialog.EnterText, "");
    if (listing.HasHalves()) {
        WriteAt(3, listing.MessageRow, Colour::Yellow,
                secondHalf ? "Button 2 to view first half" : "Button 2 to view second half");
    }
    if (listing.Truncated) {
        WriteAt(57, listing.MessageRow, Colour::Yellow, "First 1000 files shown");
    }
}

// How the user left a page: with these buttons on this name, or with a key and no buttons.
struct Departure {
    Button Buttons = Button::None;
    std::string Selected;
};

Departure Browse(Workstation& station, std::span<const ListedFile> files, HighlightLook look) {
    constexpr int Tremble = 2;
    Point handled = ReadPointer(station, Wait::No).Position;
    PickerPage page(files, look, station.Geometry, handled);
    for (;;) {
        const PointerState pointer = ReadPointer(station, Wait::ForRelease);
        if (console::keyWaiting()) {
            return {};
        }
        const Point now = pointer.Position;
        const int distance = std::max(std::abs(now.X - handled.X), std::abs(now.Y - handled.Y));
        if (distance > (pointer.Buttons == Button::First ? 0 : Tremble)) {
            handled = now;
            page.Follow(now);
        }
        if (pointer.Buttons == Button::First || pointer.Dismisses()) {
            return {pointer.Buttons, page.Selected()};
        }
    }
}

// The key that ended the browsing is still waiting, and becomes the first of the name.
std::string TypeName(Workstation& station, const PickerDialog& dialog) {
    DrawTextWindow(dialog.Title, {2, 2, 78, 24});
    ShowStatusLine("", dialog.EnterText, "");
    WriteAt(dialog.PromptCol, dialog.PromptRow, dialog.Caption);
    console::moveTo(dialog.PromptCol, dialog.PromptRow + 1);
    return EditLineWithHistory(station, dialog.Prompt, 0, dialog.MaxLen, {.Recall = true});
}

std::string Pick(Workstation& station, const PickerDialog& dialog, const Listing& listing) {
    SetCursorVisible(false);
    Departure departure;
    bool secondHalf = false;
    do {
        DrawSurroundings(dialog, listing, secondHalf);
        departure = Browse(station, listing.Half(secondHalf), listing.Look);
        secondHalf = !secondHalf;
    } while (departure.Buttons == Button::Second && listing.HasHalves());
    SetCursorVisible(true);

    switch (departure.Buttons) {
    case Button::None: return TypeName(station, dialog);
    case Button::First: return departure.Selected;
    default: return {};
    }
}

} // namespace

std::string PickFile(Workstation& station, const PickerDialog& dialog, std::string_view mask) {
    Listing listing = ListFiles(mask, Answer::BaseName);
    listing.RecentNames = LoadNameList(station.Paths);
    listing.Look = {Colour::White, Colour::Blue, Colour::LightGrey};
    return Pick(station, dialog, listing);
}

std::string PickFileExtension(Workstation& station, const PickerDialog& dialog,
                              std::string_view directoryBS, std::string_view namePattern) {
    Listing listing = ListFiles(std::string(directoryBS).append(namePattern), Answer::WholeName);
    listing.MessageRow = RecentNamesRow;
    listing.Look = {Colour::Black, Colour::Red, Colour::Blue};
    return Pick(station, dialog, listing);
}

} // namespace frontend
