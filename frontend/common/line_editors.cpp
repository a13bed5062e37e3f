#include "frontend/common/line_editors.h"

#include "frontend/common/entry_field.h"
#include "frontend/common/name_list.h"
#include "frontend/common/text.h"
#include "frontend/graphics/pointer.h"
#include "platform/base/text.h"
#include "platform/console/console.h"

namespace frontend {
namespace {

constexpr std::string_view NameCharacters =
    "-.0123456789:ABCDEFGHIJKLMNOPQRSTUVWXYZ\\abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view NameEndings = "\r;<=>?";
constexpr std::string_view LineCharacters =
    " *+-./0123456789:<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ\\abcdefghijklmnopqrstuvwxyz";
constexpr int MaxLineLength = 128;

// False when the user leaves with the pointer instead.
bool AwaitFirstKey(Workstation& station) {
    while (!ReadPointer(station, Wait::ForRelease).Dismisses() && !console::keyWaiting()) {
    }
    return console::keyWaiting();
}

bool HasLengthWithin(std::string_view text, int minLength, int maxLength) {
    return Length(text) >= minLength && Length(text) <= maxLength;
}

std::string RecallName(const PathSettings& paths, std::size_t index) {
    const NameList names = LoadNameList(paths);
    std::string name = index < names.size() ? names[index] : "";
    console::write(name);
    return name;
}

struct NameEntry {
    std::string Name;
    bool Remember = false;
};

NameEntry EnterName(const PathSettings& paths, EntryField& field, int minLength, int maxLength,
                    History history) {
    for (;;) {
        const char code = console::readKey();
        const std::string name = Cut(field.Text(), MaxNameLength);
        if (code == Key::Extended) {
            const char key = Key::fromScanCode(console::readKey());
            if (key == Key::Insert) {
                return {name, true};
            }
            if (history.Recall && key >= Key::function(1) && key <= Key::function(MaxNames)) {
                return {RecallName(paths, key - Key::function(1)), false};
            }
        } else if (!base::contains(NameEndings, code)) {
            field.Edit(code, NameCharacters);
        } else if (HasLengthWithin(name, minLength, maxLength)) {
            console::setTextColour(Colour::Yellow);
            return {name, history.Remember};
        } else {
            field.Clear();
        }
    }
}

std::string EnterLine(EntryField& field, int minLength, int maxLength) {
    for (;;) {
        const char code = console::readKey();
        if (code == Key::Extended) {
            console::readKey();
        } else if (code != Key::Enter) {
            field.Edit(code, LineCharacters);
        } else if (std::string line = Cut(field.Text(), MaxLineLength);
                   HasLengthWithin(line, minLength, maxLength)) {
            return line;
        } else {
            field.Clear();
        }
    }
}

} // namespace

std::string EditLineWithHistory(Workstation& station, std::string_view prompt, int minLength,
                                int maxLength, History history) {
    EntryField field(std::string(prompt) + ' ');
    const NameEntry entry = AwaitFirstKey(station)
                                ? EnterName(station.Paths, field, minLength, maxLength, history)
                                : NameEntry{"", history.Remember};
    if (entry.Remember) {
        RememberName(station.Paths, entry.Name);
    }
    return entry.Name;
}

std::string EditTextLine(Workstation& station, std::string_view prompt, int minLength,
                         int maxLength) {
    EntryField field(std::string(prompt) + ' ');
    std::string line = AwaitFirstKey(station) ? EnterLine(field, minLength, maxLength) : "";
    console::setTextColour(Colour::Yellow);
    return line;
}

} // namespace frontend
