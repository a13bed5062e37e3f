#include "frontend/common/menu.h"

#include <algorithm>
#include <utility>

#include "frontend/common/menu_drawing.h"
#include "frontend/common/real48.h"
#include "frontend/common/runtime_error.h"
#include "frontend/common/waits.h"
#include "frontend/graphics/pointer.h"

namespace frontend {
namespace {

// What choosing the item with the pointer answers.
char KeyOfItem(const MenuRecord& menu, std::size_t index) {
    const MenuItem& item = menu.Items[index];
    if (item.HotLength >= 2) {
        return static_cast<char>(128 + index + 1);
    }
    switch (const char first = item.Text[0]) {
    case Glyph::UpArrow: return Key::Up;
    case Glyph::DownArrow: return Key::Down;
    case Glyph::RightArrow: return Key::Right;
    case Glyph::LeftArrow: return Key::Left;
    default: return first;
    }
}

bool IsKeyOfAnItem(const MenuRecord& menu, char key) {
    for (std::size_t index = 0; index < menu.Items.size(); ++index) {
        if (KeyOfItem(menu, index) == key) {
            return true;
        }
    }
    return false;
}

// The pointer's travel spans columns 1 to `columns`, and rows 0 to 24 from the top.
Point CellOf(ScreenGeometry geometry, Point pointer, int columns) {
    const long double across = static_cast<long double>(pointer.X) / geometry.MaxX();
    const long double up = static_cast<long double>(pointer.Y) / geometry.MaxY();
    return {Round(across * (columns - 1) + 1), console::Rows - Round(up * (console::Rows - 1) + 1)};
}

std::size_t NearestItem(const MenuRecord& menu, Point cell) {
    const auto squaredDistance = [&](const MenuItem& item) {
        return (item.X - cell.X) * (item.X - cell.X) + (item.Y - cell.Y) * (item.Y - cell.Y);
    };
    return std::ranges::min_element(menu.Items, {}, squaredDistance) - menu.Items.begin();
}

// The item that button 1 chooses: the first, unmarked, until the pointer has picked one out.
class Selection {
public:
    explicit Selection(const MenuRecord& menu) : menu_(menu) {}

    char ItemKey() const { return KeyOfItem(menu_, index_); }

    void MoveTo(std::size_t index) {
        if (painted_ && index == index_) {
            return;
        }
        if (menu_.Style == WindowStyle::Graphic) {
            PaintGraphicMenuItem(menu_.Items[index_], Colour::Cyan, Colour::Blue);
            PaintGraphicMenuItem(menu_.Items[index], Colour::Green, Colour::Green);
        } else {
            PaintTextMenuItem(menu_.Items[index_], Colour::LightGrey, Colour::Yellow,
                              Colour::Black);
            PaintTextMenuItem(menu_.Items[index], Colour::Blue, Colour::White, Colour::White);
        }
        index_ = index;
        painted_ = true;
    }

private:
    const MenuRecord& menu_;
    std::size_t index_ = 0;
    bool painted_ = false;
};

char AwaitAnswer(Workstation& station, const MenuRecord& menu) {
    const int columns = menu.Style == WindowStyle::Graphic ? 40 : console::Columns;
    Selection selection(menu);
    Point cell =
        CellOf(station.Geometry, ReadPointer(station, Wait::ForRelease).Position, console::Columns);
    for (;;) {
        if (console::keyWaiting()) {
            station.MenuPointerActive = false;
            if (const char key = WaitForKey(); key != Key::Space) {
                return key;
            }
            continue;
        }
        const PointerState pointer = ReadPointer(station, Wait::ForRelease);
        const Point oldCell =
            std::exchange(cell, CellOf(station.Geometry, pointer.Position, columns));
        if (cell != oldCell || station.MenuPointerActive) {
            selection.MoveTo(NearestItem(menu, cell));
            station.MenuPointerActive = true;
        }
        switch (pointer.Buttons) {
        case Button::First: return selection.ItemKey();
        case Button::Second: return Key::Enter;
        case Button::Both: return Key::Esc;
        case Button::None: break;
        }
    }
}

} // namespace

MenuItem::MenuItem(int x, int y, std::string_view text, int hotLength)
    : X(x), Y(y), Text(Cut(text, MaxTextLength)), HotLength(hotLength) {}

MenuRecord ColumnMenu(const std::vector<std::string>& texts) {
    MenuRecord menu;
    int row = 4;
    for (const std::string& text : texts) {
        menu.Items.emplace_back(4, row, text);
        row += 2;
    }
    return menu;
}

char RunMenu(Workstation& station, const MenuRecord& menu) {
    CheckRange(static_cast<int>(menu.Items.size()), 1, MaxMenuItems);
    SetCursorVisible(false);
    const char answer = AwaitAnswer(station, menu);
    SetCursorVisible(true);
    return answer;
}

char RunMenuUntilAccepted(Workstation& station, const MenuRecord& menu,
                          const std::vector<char>& otherKeys, const std::function<void()>& draw) {
    for (;;) {
        draw();
        const char key = RunMenu(station, menu);
        if (IsKeyOfAnItem(menu, key) || std::ranges::count(otherKeys, key) != 0) {
            return key;
        }
    }
}

char RunMenuScreen(Workstation& station, const MenuScreen& screen) {
    return RunMenuUntilAccepted(station, screen.Menu, screen.OtherKeys, [&] {
        DrawTextMenu(screen.Title, screen.Menu);
        if (screen.Decorate) {
            screen.Decorate();
        }
        ShowStatusLine("Select option:", screen.EnterText, screen.EscText);
    });
}

} // namespace frontend
