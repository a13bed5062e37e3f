/*
 * Cuts a text into items that are views into it, so the text must outlive the results. cutItem
 * finds one item and the rest behind it; getArg and getArgWt skip what stands in front and drop a
 * separator behind. The rest that one call gives is what the next call takes, and collect repeats
 * this until the rest or the item is nothing or the maximum is reached.
 */
#include "tools/lib/support/item_list.h"

#include <algorithm>

#include "platform/base/text.h"
#include "tools/lib/support/error.h"

namespace tools {
namespace {

constexpr std::string_view Blanks = " \t";

// The item that the text begins with, and the rest from the first of `ends` behind the item on.
// What stands between a closing quote and that end is dropped.
ListItem cutItem(std::string_view text, std::string_view ends) {
    // When no end follows, the rest is empty but still there; an unclosed quote gives no rest at
    // all.
    const auto fromEndOn = [&](std::size_t start) {
        return text.substr(std::min(text.find_first_of(ends, start), text.size()));
    };
    if (!text.starts_with('"')) {
        return {text.substr(0, text.find_first_of(ends)), fromEndOn(0)};
    }
    const std::size_t quote = text.find('"', 1);
    if (quote == std::string_view::npos) {
        Error("error: missing closing quote in argument\n");
        return {text.substr(1), std::nullopt};
    }
    return {text.substr(1, quote - 1), fromEndOn(quote + 1)};
}

std::optional<std::string_view> unlessEmpty(std::string_view item) {
    return item.empty() ? std::nullopt : std::optional(item);
}

template <typename NextItem>
std::vector<std::string_view> collect(std::string_view text, std::size_t maximum, NextItem next) {
    std::vector<std::string_view> items;
    for (ListItem cut{.rest = text}; cut.rest && items.size() < maximum;) {
        cut = next(cut.rest);
        // A separator at the end, as in "a,", leaves an empty rest, and the next call then finds
        // no item in it.
        if (!cut.item) {
            break;
        }
        items.push_back(*cut.item);
    }
    return items;
}

ItemVector terminated(const std::vector<std::string_view>& items) {
    ItemVector vector(items.begin(), items.end());
    // This entry comes on top of the maximum: a maximum of 2 can give 3 entries.
    vector.emplace_back();
    return vector;
}

} // namespace

ListItem getArg(std::optional<std::string_view> text) {
    if (!text) {
        return {};
    }
    const ListItem cut = cutItem(base::skipLeading(*text, Blanks), ", \t\r\n");
    if (!cut.rest) {
        return cut;
    }
    if (cut.rest->empty() || base::contains("\r\n", cut.rest->front())) {
        return {unlessEmpty(*cut.item), std::nullopt};
    }
    // For "a , b" the blanks and one comma go, which leaves " b". For "a,,b" it leaves ",b", whose
    // leading comma makes the next item an empty one.
    const std::string_view rest = base::skipLeading(*cut.rest, Blanks);
    return {cut.item, rest.substr(rest.starts_with(',') ? 1 : 0)};
}

ListItem getArgWt(std::optional<std::string_view> text, std::string_view delimiters) {
    if (!text) {
        return {};
    }
    const ListItem cut = cutItem(base::skipLeading(*text, delimiters), delimiters);
    if (!cut.rest) {
        return cut;
    }
    // One delimiter goes here and the next call skips the others: "a::b" cut at ":" leaves ":b",
    // which then gives "b".
    return {unlessEmpty(*cut.item), cut.rest->substr(cut.rest->empty() ? 0 : 1)};
}

std::vector<std::string_view> getArgs(std::string_view text, std::size_t maximum) {
    return collect(text, maximum, getArg);
}

ItemVector getArgv(std::string_view text, std::size_t maximum) {
    return terminated(getArgs(text, maximum));
}

ItemVector getArgw(std::string_view text, std::size_t maximum, std::string_view delimiters) {
    return terminated(
        collect(text, maximum, [&](auto rest) { return getArgWt(rest, delimiters); }));
}

} // namespace tools
