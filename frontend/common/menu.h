// Menus as tables, the driver that lets the user choose from one by key or pointer, and the loop
// around it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/common/text_screen.h"
#include "frontend/common/workstation.h"

namespace frontend {

inline constexpr int MaxMenuItems = 28;

struct MenuItem {
    static constexpr int MaxTextLength = 50;

    // Cuts the text to MaxTextLength.
    MenuItem(int x, int y, std::string_view text, int hotLength = 1);

    int X;
    int Y;
    std::string Text; // its first character is the key that chooses it
    int HotLength;    // how many leading characters are drawn in yellow
};

struct MenuRecord {
    std::vector<MenuItem> Items;
    WindowStyle Style = WindowStyle::Plain;
};

// The usual layout: column 4, rows 4, 6, 8 and so on.
MenuRecord ColumnMenu(const std::vector<std::string>& texts);

// Waits for one answer: a key other than Space, in capitals and with extended keys as Key::Up and
// its like; the highlighted item's key for button 1; Enter for button 2; Esc for both.
char RunMenu(Workstation& station, const MenuRecord& menu);

// Draws and runs the menu until the answer is an item's key or one of `otherKeys`.
char RunMenuUntilAccepted(Workstation& station, const MenuRecord& menu,
                          const std::vector<char>& otherKeys, const std::function<void()>& draw);

// The usual screen: DrawTextMenu, the decoration, and "Select option:" on the status line.
struct MenuScreen {
    std::string Title;
    MenuRecord Menu;
    std::string EnterText;
    std::string EscText;
    std::vector<char> OtherKeys; // accepted beside the items' keys, such as Key::Esc
    std::function<void()> Decorate;
};

char RunMenuScreen(Workstation& station, const MenuScreen& screen);

} // namespace frontend
