// Standard output on the screen: wrapping, scrolling, and the ANSI sequences that place the
// cursor and set colours.
#pragma once

#include <array>
#include <string_view>

#include "platform/base/colour.h"
#include "platform/machine/screen.h"
#include "platform/machine/speaker.h"

namespace machine {

// Writes one character at the cursor, within `area`. Obeys BEL, BS, CR and LF; LF also returns.
void typeCharacter(Screen& screen, Speaker& speaker, CellArea area, base::Cell cell);

CellArea wholeScreen(const Screen& screen);

// Lives in the machine, because a colour that one program sets holds for the next.
class Teletype {
public:
    void write(Screen& screen, Speaker& speaker, std::string_view text);

private:
    enum class State : std::uint8_t { Text, Escape, Parameters };

    void takeParameter(Screen& screen, char c);
    void setRendition(int code);

    base::Attribute attribute_;
    State state_ = State::Text;
    std::array<int, 4> parameters_{};
    std::size_t current_ = 0;
};

} // namespace machine
