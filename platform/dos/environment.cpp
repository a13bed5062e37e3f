/*
 * Keeps the PC's environment as a list of NAME=value entries under a size limit, and turns it into
 * a single text and back so that it can pass to a child process. The free functions work on that
 * block when there is a machine and on the host's environment otherwise. Lookups compare names
 * exactly, letter case included.
 */
#include "platform/dos/environment.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <stdexcept>

#include "platform/dos/program.h"

namespace dos {
namespace {

// One line of text, so entries end at a line feed; a backslash says that the next character is
// part of the entry.
constexpr char Separator = '\n';
constexpr char Escape = '\\';

// The '=' is tested as well, or PATH would also find PATHEXT. The size test comes first and keeps
// the index in range.
bool isNamed(std::string_view entry, std::string_view name) {
    return entry.size() > name.size() && entry.starts_with(name) && entry[name.size()] == '=';
}

} // namespace

std::vector<std::string>::const_iterator Environment::entryOf(std::string_view name) const {
    return std::ranges::find_if(entries_,
                                [&](const std::string& entry) { return isNamed(entry, name); });
}

// Each entry counts one byte more for its end, and the block itself one. An empty block has size
// 1, and one that holds only A=1 has size 5.
std::size_t Environment::size() const {
    return std::accumulate(
        entries_.begin(), entries_.end(), std::size_t{1},
        [](std::size_t sum, const std::string& entry) { return sum + entry.size() + 1; });
}

std::optional<std::string_view> Environment::find(std::string_view name) const {
    const auto entry = entryOf(name);
    if (entry == entries_.end()) {
        return std::nullopt;
    }
    return std::string_view(*entry).substr(name.size() + 1);
}

bool Environment::set(std::string_view name, std::string_view value) {
    const auto old = entryOf(name);
    const std::size_t freed = old != entries_.end() ? old->size() + 1 : 0;
    // The 2 covers the '=' and the entry's end. Changing A=1 to A=123 frees 4 bytes and needs 6,
    // so a block of 5 bytes grows to 7. An empty value needs nothing, as it only removes the
    // entry.
    const std::size_t needed = value.empty() ? 0 : name.size() + value.size() + 2;
    // Tested before anything is erased, so a refused change keeps the old value.
    if (size() - freed + needed > Capacity) {
        return false;
    }
    if (old != entries_.end()) {
        entries_.erase(old);
    }
    if (!value.empty()) {
        entries_.push_back(std::string(name) + '=' + std::string(value));
    }
    return true;
}

std::string Environment::encoded() const {
    std::string text;
    for (const std::string& entry : entries_) {
        for (const char c : entry) {
            // A backslash is doubled and a line feed becomes a backslash and an n, so a bare line
            // feed can only be the end of an entry.
            if (c == Separator || c == Escape) {
                text += Escape;
            }
            text += c == Separator ? 'n' : c;
        }
        text += Separator;
    }
    return text;
}

Environment Environment::decoded(std::string_view text) {
    Environment block;
    std::string entry;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == Escape && at + 1 < text.size()) {
            ++at;
            entry += text[at] == 'n' ? Separator : text[at];
        } else if (text[at] != Separator) {
            entry += text[at];
        } else {
            // An entry is stored only here, at its line feed, so a last piece without one is
            // dropped. The first '=' divides it: A=b=c gives the name A and the value b=c. For a
            // repeated name the later value wins.
            if (const std::size_t equals = entry.find('='); equals != std::string::npos) {
                block.set(std::string_view(entry).substr(0, equals),
                          std::string_view(entry).substr(equals + 1));
            }
            entry.clear();
        }
    }
    return block;
}

Environment& ownEnvironment() {
    static Environment own;
    return own;
}

// Without a machine there is no PC, and the host's environment stands in for its own.
std::optional<std::string> environment(std::string_view name) {
    if (!hasMachine()) {
        return hostVariable(name);
    }
    const auto value = ownEnvironment().find(name);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

bool setEnvironment(std::string_view name, std::string_view value) {
    if (!hasMachine()) {
        // An empty value removes the variable here too, as Environment::set() does.
        return (value.empty()
                    ? unsetenv(std::string(name).c_str())
                    : setenv(std::string(name).c_str(), std::string(value).c_str(), 1)) == 0;
    }
    return ownEnvironment().set(name, value);
}

std::vector<std::string> environmentEntries() {
    return hasMachine() ? ownEnvironment().entries() : hostEnvironment();
}

void clearEnvironment() {
    if (!hasMachine()) {
        throw std::logic_error("the host's environment is not the PC's to empty");
    }
    ownEnvironment().clear();
}

std::optional<std::string> hostVariable(std::string_view name) {
    // getenv() needs a terminated string, which a view does not promise. Its result is copied
    // because a later setenv() or unsetenv() may invalidate it; takeHostVariable() unsets the
    // variable right after.
    const char* value = std::getenv(std::string(name).c_str());
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

std::vector<std::string> hostEnvironment() {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        entries.emplace_back(*entry);
    }
    return entries;
}

} // namespace dos
