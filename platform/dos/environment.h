// The PC's environment as DOS keeps it: "NAME=value" entries in the order in which they were last
// set, in a block of fixed size. Each program has a copy of its own. For the platform.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

class Environment {
public:
    // The most that DOS lets an environment hold, its closing zero included.
    static constexpr std::size_t Capacity = 32'768;

    std::optional<std::string_view> find(std::string_view name) const;

    // An empty value removes the variable. Gives false, and changes nothing, when the block has no
    // room for the entry.
    bool set(std::string_view name, std::string_view value);

    void clear() { entries_.clear(); }

    const std::vector<std::string>& entries() const { return entries_; }

    // The whole block in one line of text, for a host variable, and back. A parent is trusted to
    // give what encoded() made; anything else gives what fits of it.
    std::string encoded() const;
    static Environment decoded(std::string_view text);

private:
    std::vector<std::string>::const_iterator entryOf(std::string_view name) const;

    // In the block: each entry with its zero, and the zero that ends them.
    std::size_t size() const;

    std::vector<std::string> entries_;
};

// This program's copy: its parent's at its start, or what talo seeds.
Environment& ownEnvironment();

} // namespace dos
