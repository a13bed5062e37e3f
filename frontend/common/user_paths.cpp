/*
 * Turns the lines of the user paths file into PathSettings and rewrites single entries of it. An
 * entry is known by its line number alone, and the same Entry table serves reading and writing, so
 * a changed index or prefix length no longer fits existing files. Loading and updating both go by
 * the current directory, so both must be called while that is the start directory. An update
 * reaches the file only, and settings already loaded keep their old values until they are set or
 * loaded anew.
 */
#include "frontend/common/user_paths.h"

#include <algorithm>

#include "frontend/common/files.h"
#include "frontend/common/text.h"
#include "platform/dos/directory.h"

namespace frontend {
namespace {

constexpr int LineCount = 8;
constexpr int MaxPathLength = 128;
constexpr int MaxLineLength = 255;
constexpr std::size_t WireToolFlagPlace = 11; // in the first line
constexpr std::size_t UserLineIndex = 5;

// A line of a prefix and a value. Readers skip the prefix by its length alone.
struct Entry {
    std::size_t Index;
    std::string_view Prefix;
};

constexpr Entry ArchiveEntry{2, "ARCHIVE PATH "};
constexpr Entry WorkEntry{3, "WORK PATH "};
constexpr Entry OfflineEntry{4, "OFFLINE RENDERER PATH "};
constexpr Entry OfflineArchiveEntry{6, "OFFLINE ARC PATH "};
constexpr Entry OnlineEntry{7, "ONLINE DEVICE NAME "};

// A line that the file lacks reads as empty, so ParseUserPaths takes even an empty span.
std::string_view LineAt(std::span<const std::string> lines, std::size_t index) {
    return index < lines.size() ? lines[index] : std::string_view();
}

std::string ValueOf(std::span<const std::string> lines, Entry entry) {
    const std::string_view line = LineAt(lines, entry.Index);
    // "WORK PATH C:\OKU" loses its first 10 characters and gives "C:\OKU". Without the min, a line
    // shorter than its prefix would make substr throw.
    return Cut(line.substr(std::min(entry.Prefix.size(), line.size())), MaxPathLength);
}

std::string WithBackslash(std::string_view path) {
    return Cut(std::string(path) + '\\', MaxPathLength);
}

// A bare drive stands for its root.
std::string AsDirectory(std::string_view path) {
    return path.ends_with(':') ? WithBackslash(path) : std::string(path);
}

void SetWireToolFlag(std::string& line, bool on) {
    // Makes sure that the flag's place exists before it is written, even when the line was empty.
    line = PadRight(line, WireToolFlagPlace + 1);
    line[WireToolFlagPlace] = on ? '\1' : '\0';
}

} // namespace

void PathSettings::SetArchiveDir(std::string_view path) {
    ArchiveDirBS = WithBackslash(path);
    ArchiveDir = AsDirectory(path);
}

void PathSettings::SetWorkDir(std::string_view path) {
    WorkDirBS = WithBackslash(path);
    WorkDir = AsDirectory(path);
    // Counts on a path that begins with a drive: "C:\OKU" is cut to "C:" and gives "C:\".
    DriveRoot = WithBackslash(Cut(WorkDir, 2));
    CommandProcessorPath = Cut(WorkDirBS + "command.com", MaxPathLength);
}

PathSettings ParseUserPaths(std::span<const std::string> lines) {
    const std::string_view first = LineAt(lines, 0);
    const std::string offline = ValueOf(lines, OfflineEntry);
    PathSettings paths{
        .OfflineRendererDir = AsDirectory(offline),
        .OfflineRendererDirBS = WithBackslash(offline),
        .UserLine6 = Cut(LineAt(lines, UserLineIndex), MaxLineLength),
        .OnlineDeviceName = ValueOf(lines, OnlineEntry),
        .SecondWireToolFlag = first.size() > WireToolFlagPlace && first[WireToolFlagPlace] != '\0',
    };
    // The setters come after the initialiser because each fills several fields from one value.
    paths.SetArchiveDir(ValueOf(lines, ArchiveEntry));
    paths.SetWorkDir(ValueOf(lines, WorkEntry));
    return paths;
}

void SetUserPathsLine(std::vector<std::string>& lines, std::string_view value, UserPathsKey key) {
    // Gives every index below a line to write to, and drops whatever follows the eighth. As this
    // can move the strings, `value` must not be a view into `lines`.
    lines.resize(LineCount);
    const auto set = [&](Entry entry) { lines[entry.Index].assign(entry.Prefix).append(value); };
    switch (key) {
    case UserPathsKey::SecondWireToolOn: SetWireToolFlag(lines.front(), true); break;
    case UserPathsKey::SecondWireToolOff: SetWireToolFlag(lines.front(), false); break;
    case UserPathsKey::Archive: set(ArchiveEntry); break;
    case UserPathsKey::Work: set(WorkEntry); break;
    case UserPathsKey::Offline: set(OfflineEntry); break;
    case UserPathsKey::OfflineArchive: set(OfflineArchiveEntry); break;
    case UserPathsKey::Online: set(OnlineEntry); break;
    }
    for (std::string& line : lines) {
        // The limit holds for the whole line, prefix included: behind the 22 characters of the
        // offline renderer's prefix, 106 remain for the path.
        line = Cut(line, MaxPathLength);
    }
}

PathSettings LoadUserPaths() {
    PathSettings paths = ParseUserPaths(ReadTextLines(dos::fullPath(UserPathsFile)));
    paths.StartDir = dos::currentDirectory();
    return paths;
}

void UpdateUserPathsLine(std::string_view value, UserPathsKey key) {
    std::vector<std::string> lines = ReadTextLines(UserPathsFile);
    SetUserPathsLine(lines, value, key);
    WriteTextLines(UserPathsFile, lines);
}

} // namespace frontend
