#include "frontend/common/number_field.h"

#include <cstdlib>

#include "frontend/common/entry_field.h"
#include "frontend/common/number_text.h"
#include "frontend/common/text_screen.h"
#include "frontend/graphics/pointer.h"
#include "platform/base/text.h"

namespace frontend {
namespace {

NumberEntry GivenUpWith(Button buttons) {
    return {buttons == Button::Second ? FieldStatus::Empty : FieldStatus::Escaped};
}

// One round of entry. Every step gives nothing when the entry is to start afresh.
class NumberEditor {
public:
    NumberEditor(Workstation& station, EntryField& field, int min, int max)
        : station_(station), field_(field), min_(min), max_(max),
          restingX_(ReadPointer(station, Wait::ForRelease).Position.X) {}

    std::optional<NumberEntry> Run() {
        for (;;) {
            const PointerState pointer = ReadPointer(station_, Wait::ForRelease);
            if (HasMoved(pointer)) {
                return Slide();
            }
            if (console::keyWaiting()) {
                return Type();
            }
            if (pointer.Dismisses()) {
                return GivenUpWith(pointer.Buttons);
            }
        }
    }

private:
    bool HasMoved(PointerState pointer) const {
        constexpr int Tremble = 2;
        return std::abs(pointer.Position.X - restingX_) > Tremble;
    }

    std::optional<NumberEntry> Slide() {
        SetCursorVisible(false);
        PointerState pointer;
        int value = 0;
        do {
            pointer = ReadPointer(station_, Wait::No);
            value = SliderValue(station_.Geometry, pointer.Position, min_, max_);
            if (const std::string text = IntToText(value) + Blanks(7); text != field_.Text()) {
                field_.Overwrite(text);
            }
        } while (pointer.Buttons == Button::None && !console::keyWaiting());

        // A second button may join the first before the two are let go.
        const PointerState released = ReadPointer(station_, Wait::ForRelease);
        restingX_ = released.Position.X;
        if (console::keyWaiting()) {
            return Type();
        }
        const PointerState click = released.Buttons == Button::None ? pointer : released;
        return click.Dismisses() ? GivenUpWith(click.Buttons)
                                 : NumberEntry{FieldStatus::Accepted, value};
    }

    std::optional<NumberEntry> Type() {
        field_.Clear();
        while (!HasMoved(ReadPointer(station_, Wait::ForRelease))) {
            if (!console::keyWaiting()) {
                continue;
            }
            const char code = console::readKey();
            if (code == Key::Esc) {
                return NumberEntry{FieldStatus::Escaped};
            }
            if (code == Key::Enter) {
                return TypedEntry();
            }
            field_.Edit(code, "-0123456789");
        }
        return std::nullopt;
    }

    std::optional<NumberEntry> TypedEntry() const {
        if (field_.Text().empty()) {
            return NumberEntry{FieldStatus::Empty};
        }
        const std::optional<int> value = base::parseNumber<int>(field_.Text());
        if (!value || *value < min_ || *value > max_) {
            return std::nullopt;
        }
        return NumberEntry{FieldStatus::Accepted, value};
    }

    Workstation& station_;
    EntryField& field_;
    int min_;
    int max_;
    int restingX_;
};

} // namespace

// The pointer's height picks a band of the range. Every band but the top one has a number to each
// pixel, and the top one stretches what is left over the whole width.
int SliderValue(ScreenGeometry geometry, Point pointer, int min, int max) {
    const int topBand = (max - min) / geometry.ScreenWidth;
    const int band = pointer.Y * (topBand + 1) / geometry.ScreenHeight;
    const int lowest = min + band * geometry.ScreenWidth;
    if (band < topBand) {
        return lowest + pointer.X;
    }
    return Round(lowest + static_cast<long double>(pointer.X) / geometry.MaxX() * (max - lowest));
}

NumberEntry EditNumberField(Workstation& station, std::string_view prompt, int min, int max) {
    EntryField field(prompt);
    std::optional<NumberEntry> entry;
    while (!entry) {
        field.Clear();
        entry = NumberEditor(station, field, min, max).Run();
    }
    SetCursorVisible(true);
    console::setTextColour(Colour::Yellow);
    while (console::keyWaiting()) {
        console::readKey();
    }
    return *entry;
}

} // namespace frontend
