// Choosing packets by their tags, and the match strings that say how: "M=10", "^m=4/4,v=100".
#pragma once

#include <optional>
#include <string_view>

#include "tools/lib/packet/packet.h"

namespace tools {

// As it stands it fits every tag. A value with bits outside the mask fits none.
struct TagPattern {
    Tag value;
    Tag mask;

    constexpr bool fits(Tag tag) const { return (tag.bits() & mask.bits()) == value.bits(); }
};

inline constexpr TagPattern AnyPacket;

constexpr TagPattern ofMajor(std::uint8_t major) { return {{.major = major}, {.major = 0xFF}}; }

struct Match {
    TagPattern pattern;
    bool sense = true; // false selects the packets that do not fit

    constexpr bool selects(Tag tag) const { return pattern.fits(tag) == sense; }
};

// Nothing when the string is refused. Without a string every packet is selected.
std::optional<Match> initMatch(std::optional<std::string_view> text);

} // namespace tools
