/*
 * Turns a match string into a Match. initMatch takes off the sign and has the rest split into
 * items, and applyItem passes the numbers of each item to setField for the field that its key
 * names. Fields that no item names keep mask 0 and value 0, and so fit every tag.
 */
#include "tools/lib/packet/match.h"

#include "tools/lib/support/command_line.h"
#include "tools/lib/support/item_list.h"

namespace tools {
namespace {

constexpr std::size_t MaxItems = 10;
constexpr int AllOnes = -1;

// `numbers` is "value" or "value/mask".
template <typename Field>
void setField(TagPattern& pattern, Field Tag::*field, std::string_view numbers) {
    const std::size_t slash = numbers.find('/');
    // Without a slash all bits count: -1 becomes 0xFF in major and minor and all sixteen bits in
    // value. "m=4/4" compares bit 2 alone.
    const int mask =
        slash == std::string_view::npos ? AllOnes : leadingInteger(numbers.substr(slash + 1));
    pattern.value.*field = static_cast<Field>(leadingInteger(numbers));
    pattern.mask.*field = static_cast<Field>(mask);
}

bool applyItem(TagPattern& pattern, std::string_view item) {
    const std::size_t equals = item.find('=');
    if (equals == std::string_view::npos) {
        return false;
    }
    const std::string_view key = item.substr(0, equals);
    const std::string_view numbers = item.substr(equals + 1);
    if (key == "M" || key == "major") {
        setField(pattern, &Tag::major, numbers);
    } else if (key == "m" || key == "minor") {
        setField(pattern, &Tag::minor, numbers);
    } else if (key == "v" || key == "value") {
        setField(pattern, &Tag::value, numbers);
    } else {
        return false;
    }
    return true;
}

} // namespace

std::optional<Match> initMatch(std::optional<std::string_view> text) {
    if (!text) {
        return Match{};
    }
    if (text->starts_with('-')) {
        return std::nullopt;
    }
    Match match{.sense = !text->starts_with('^')};
    // The sign is not part of the first item: "^m=4/4" is split from "m=4/4" on.
    const auto items = getArgs(text->substr(match.sense ? 0 : 1), MaxItems);
    for (const std::string_view item : items) {
        if (!applyItem(match.pattern, item)) {
            return std::nullopt;
        }
    }
    // A string without items is refused; it does not count as a missing one.
    return items.empty() ? std::nullopt : std::optional(match);
}

} // namespace tools
