// Drawing menus: in a window of their own, or in titled boxes with a shadow.
#pragma once

#include <cstdint>
#include <string_view>

#include "frontend/common/menu.h"

namespace frontend {

enum class BoxStyle : std::uint8_t { OneRowAnItem = 1, TwoRowsAnItem = 2 };

// Items are numbered from 1, and those before `first` are not drawn.
void DrawTextMenu(std::string_view title, const MenuRecord& menu, int first = 1);

// A box placed by item `first`, with as many items from there on as its height holds.
void DrawMenuGroupBox(std::string_view title, const MenuRecord& menu, int first, int width,
                      int height, BoxStyle style = BoxStyle::OneRowAnItem);

// One line of such a box, `width` cells with its margin and shadow. It begins two columns to the
// left of the item.
void DrawBoxMenuItem(const MenuItem& item, int width, BoxStyle style = BoxStyle::OneRowAnItem);

void PaintTextMenuItem(const MenuItem& item, Colour background, Colour hot, Colour rest);
void PaintGraphicMenuItem(const MenuItem& item, Colour hot, Colour rest);

} // namespace frontend
