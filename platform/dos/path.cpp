/*
 * Resolves DOS paths against the machine's current drive and directories, then finds them on the
 * host. locate() works on text alone and gives a drive and a list of names; hostPath() walks that
 * list from the drive's folder, matching each name in any case. Without a machine hostPath() hands
 * the path back as it is, but locate() and what builds on it need one.
 */
#include "platform/dos/path.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/dos/directory.h"
#include "platform/machine/machine.h"

namespace dos {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Slashes = "\\/";

fs::path folderOf(char drive) {
    return fs::path(machine::current().drives.home.view()) / std::string{base::toLower(drive)};
}

// A path that is missing or cannot be examined counts as no folder, instead of throwing.
bool isFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

// The entry of that name in any case, or else the one that would be made. Of several that differ
// only in case, the lower-case one wins, and then the first in order.
fs::path entryIn(const fs::path& folder, std::string_view name) {
    fs::path lowerCase = folder / base::toLower(name);
    std::error_code ignored;
    if (fs::exists(lowerCase, ignored)) {
        return lowerCase;
    }
    // The host lists a directory in no fixed order, so the least match is kept to give the same
    // answer each time.
    std::optional<fs::path> found;
    for (const fs::directory_entry& each : fs::directory_iterator(folder, ignored)) {
        const fs::path& entry = each.path();
        if (base::equalIgnoringCase(entry.filename().native(), name) &&
            (!found || entry < *found)) {
            found = entry;
        }
    }
    return found.value_or(lowerCase);
}

void descend(Location& location, std::string name, std::string_view path) {
    if (name == "..") {
        // At the root ".." stays at the root, so no path climbs out of its drive's folder.
        if (!location.names.empty()) {
            location.names.pop_back();
        }
    } else if (name != ".") {
        if (name.ends_with('.')) { // an empty extension
            name.pop_back();
        }
        if (!isDosName(name)) {
            throw Error(Code::PathNotFound, path);
        }
        location.names.push_back(base::toUpper(name));
    }
}

} // namespace

std::string Location::belowRoot() const {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : "\\") + name;
    }
    return text;
}

bool isDosName(std::string_view name) {
    return !name.empty() && name.front() != '.' && name.back() != '.' &&
           std::ranges::all_of(name, [](char c) {
               return base::isLetter(c) || base::isDigit(c) ||
                      base::contains(".!#$%&'()-@^_`{}~", c);
           });
}

Location locate(std::string_view path) {
    const machine::Drives& drives = machine::current().drives;
    std::string_view rest = path;
    Location location{drives.current, {}};
    if (rest.size() >= 2 && base::isLetter(rest[0]) && rest[1] == ':') {
        location.drive = base::toUpper(rest[0]);
        rest.remove_prefix(2);
    }
    // Without a leading slash the path continues from the directory of its own drive, so "D:X"
    // starts in D's, even when C is current.
    if (rest.empty() || !base::contains(Slashes, rest.front())) {
        location.names = base::split(drives.directories[location.drive - 'A'].view(), Slashes);
    }
    for (std::string& name : base::split(rest, Slashes)) {
        descend(location, std::move(name), path);
    }
    return location;
}

fs::path driveFolder(char drive) {
    if (!base::isLetter(drive) || !isFolder(folderOf(drive))) {
        throw Error(Code::InvalidDrive, std::string{drive, ':'});
    }
    return folderOf(drive);
}

fs::path hostPath(std::string_view path) {
    if (path.empty() || base::contains(path, '\0')) {
        throw Error(Code::FileNotFound, path);
    }
    if (machine::find() == nullptr) {
        return path;
    }
    const Location location = locate(path);
    // NUL is the null device in whatever directory it is named, and the directories before it are
    // not checked.
    if (!location.names.empty() && location.names.back() == "NUL") {
        return "/dev/null";
    }
    fs::path result = folderOf(location.drive);
    for (const std::string& name : location.names) {
        // Checked before each step, so a missing directory on the way is PathNotFound, while a
        // missing last name still gives a path at which a file can be made.
        if (!isFolder(result)) {
            throw Error(Code::PathNotFound, path);
        }
        result = entryIn(result, name);
    }
    return location.names.empty() ? driveFolder(location.drive) : result;
}

std::string fullPath(std::string_view path) { return locate(path).text(); }

PathParts splitPath(std::string_view path) {
    // When nothing is found, npos + 1 wraps to 0 and the whole path is the name. "C:\DOS\EDIT.COM"
    // is cut into "C:\DOS\" and "EDIT.COM", "A:X" into "A:" and "X".
    const std::size_t cut = path.find_last_of("\\/:") + 1;
    return {path.substr(0, cut), path.substr(cut)};
}

NameParts splitName(std::string_view name) {
    // The first dot divides: "A.B.C" gives "A" and "B.C". Without a dot the stem is the whole
    // name, and min() keeps substr() from starting beyond its end.
    const std::string_view stem = name.substr(0, name.find('.'));
    return {stem, name.substr(std::min(stem.size() + 1, name.size()))};
}

} // namespace dos
