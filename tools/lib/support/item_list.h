// Lists of items in one text, such as a match string. An item may stand in double quotes.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tools {

struct ListItem {
    std::optional<std::string_view> item; // nothing when the list holds no more
    std::optional<std::string_view> rest; // nothing when the list ends here
};

// Items are parted by a comma, by blanks or by both, and a line end ends the list. Two commas in a
// row have an empty item between them.
ListItem getArg(std::optional<std::string_view> text);
std::vector<std::string_view> getArgs(std::string_view text, std::size_t maximum);

// Items are parted by any run of the delimiters.
ListItem getArgWt(std::optional<std::string_view> text, std::string_view delimiters);

// The items as an argument vector: the entry behind the last one is nothing.
using ItemVector = std::vector<std::optional<std::string_view>>;
ItemVector getArgv(std::string_view text, std::size_t maximum);
ItemVector getArgw(std::string_view text, std::size_t maximum, std::string_view delimiters);

} // namespace tools
