// The directory search and its wildcards.
#include <sys/stat.h>

#include <algorithm>

#include "platform/base/text.h"
#include "platform/dos/directory.h"
#include "platform/dos/path.h"

namespace dos {
namespace {

namespace fs = std::filesystem;

bool partMatches(std::string_view part, std::string_view pattern) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '*') {
            return true;
        }
        if (pattern[i] != '?' &&
            (i >= part.size() || base::toUpper(part[i]) != base::toUpper(pattern[i]))) {
            return false;
        }
    }
    return part.size() <= pattern.size();
}

// The host paths that are worth a look: one without wildcards, else the whole directory.
std::vector<fs::path> candidates(std::string_view pattern) try {
    const auto [directory, name] = splitPath(pattern);
    if (!hasWildcards(name)) {
        return {hostPath(pattern)};
    }
    std::error_code ignored;
    // A directory that cannot be listed gives no candidates, as does a path that hostPath()
    // refuses, so a search finds nothing rather than fails.
    return {fs::directory_iterator(hostPath(directory.empty() ? "." : directory), ignored), {}};
} catch (const Error&) {
    return {};
}

} // namespace

// Stem and extension are compared apart. "*.*" therefore matches "README", whose extension is
// empty, while "*" alone does not match "A.TXT".
bool matches(std::string_view name, std::string_view pattern) {
    return partMatches(splitName(name).stem, splitName(pattern).stem) &&
           partMatches(splitName(name).extension, splitName(pattern).extension);
}

bool hasWildcards(std::string_view path) {
    return path.find_first_of("*?") != std::string_view::npos;
}

std::vector<Entry> find(std::string_view pattern, Search search) {
    std::vector<Entry> entries;
    for (const fs::path& path : candidates(pattern)) {
        const std::string name = base::toUpper(path.filename().native());
        struct stat status {};
        // Host files whose names DOS could not spell, such as those with a leading dot, stay out
        // of the result. So does an entry that vanished after it was listed.
        if (!isDosName(name) || !matches(name, splitPath(pattern).name) ||
            stat(path.c_str(), &status) != 0) {
            continue;
        }
        if (S_ISREG(status.st_mode)) {
            entries.push_back(
                {name, false, static_cast<std::uint64_t>(status.st_size), status.st_mtime});
        } else if (S_ISDIR(status.st_mode) && search == Search::FilesAndDirectories) {
            entries.push_back({name, true, 0, status.st_mtime});
        }
    }
    // Host names that differ only in case are one name here.
    std::ranges::sort(entries, {}, &Entry::name);
    // unique() drops only neighbours, so this relies on the sort by name just before.
    entries.erase(std::unique(entries.begin(), entries.end(),
                              [](const Entry& a, const Entry& b) { return a.name == b.name; }),
                  entries.end());
    return entries;
}

} // namespace dos
