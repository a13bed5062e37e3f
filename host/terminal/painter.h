// A view on the terminal, through ncurses, which sends only what has changed.
#pragma once

#include <string_view>

#include "host/terminal/view.h"

namespace host {

// These need a living Tty. The footnote goes beneath the view if there is room.
void paint(const View& view, std::string_view footnote);
void ringBell();

} // namespace host
