/*
 * Shows or changes the current directory, lists directories and names volumes. Each command takes
 * at most one operand and returns its text only when it is complete, so a failure on the way
 * leaves no half listing on the screen. The drive letter comes from driveOf, which also refuses a
 * drive that does not exist.
 */
#include <ctime>
#include <iomanip>
#include <sstream>

#include "platform/base/text.h"
#include "platform/dos/directory.h"
#include "standins/command/commands.h"
#include "standins/command/operands.h"
#include "standins/command/syntax.h"

namespace command {
namespace {

// Empty when there is none.
std::string optionalOperand(std::string_view tail) {
    const auto operands = operandsOf(tail);
    requireCount(operands, 0, 1);
    return operands.empty() ? "" : operands.front();
}

bool namesOnlyADrive(std::string_view path) {
    return path.empty() || (path.size() == 2 && path.back() == ':');
}

// The drive that the path names, else the current one. It has to exist.
char driveOf(std::string_view path) {
    const bool named = path.size() >= 2 && path[1] == ':';
    const char drive = named ? base::toUpper(path.front()) : dos::currentDrive();
    // The free space doubles as the test for the drive: no value means that there is no such
    // drive.
    if (!dos::freeBytes(drive)) {
        throw dos::Error(dos::Code::InvalidDrive, path);
    }
    return drive;
}

// ferrow recognises a diskette by the end of the second line.
std::string volumeLines(char drive) {
    const std::string label = dos::volumeLabel(drive);
    return LineEnd + " Volume in drive " + drive +
           (label.empty() ? " has no label" : " is " + label) + LineEnd;
}

// A name without an extension lists that name with any.
std::string listingPattern(std::string_view operand) {
    const std::string pattern = operand.empty() ? "*.*" : patternOf(operand);
    // "readme" becomes "readme.*", while a directory "maps" has already become "maps\*.*". Only
    // the name is searched for a dot, so one in the directory part does not count.
    return base::contains(dos::splitPath(pattern).name, '.') ? pattern : pattern + ".*";
}

std::string entryLine(const dos::Entry& entry) {
    const auto [stem, extension] = dos::splitName(entry.name);
    std::tm modified{};
    localtime_r(&entry.modified, &modified);

    std::ostringstream line;
    // setw holds for one item only and does not shorten a longer one. "<DIR>" is padded to 10
    // characters by hand, which puts it at the left of the right-aligned size column.
    line << std::left << std::setw(8) << stem << ' ' << std::setw(3) << extension << ' '
         << std::right << std::setw(10)
         << (entry.isDirectory ? "<DIR>     " : std::to_string(entry.size))
         << std::put_time(&modified, " %Y-%m-%d %H:%M") << LineEnd;
    return line.str();
}

} // namespace

std::string changeDirectory(std::string_view tail) {
    const std::string path = optionalOperand(tail);
    // "cd d:" only shows the directory of that drive; the current drive stays as it is.
    if (namesOnlyADrive(path)) {
        return dos::currentDirectory(driveOf(path)) + LineEnd;
    }
    dos::changeDirectory(path);
    return {};
}

std::string listDirectory(std::string_view tail) {
    const std::string pattern = listingPattern(optionalOperand(tail));
    const char drive = driveOf(pattern);
    const auto entries = dos::find(pattern, dos::Search::FilesAndDirectories);
    // The dot gives a pattern without a directory part a path that can be tested and spelled out:
    // "*.*" leads to ".".
    const std::string directory = joinPath(dos::splitPath(pattern).directory, ".");
    // Finding nothing is an error for "*.txt", but an existing directory listed with *.* may be
    // empty and then shows 0 files.
    const bool isEmptyDirectory = pattern.ends_with("*.*") && dos::isDirectory(directory);
    if (entries.empty() && !isEmptyDirectory) {
        throw dos::Error(dos::Code::FileNotFound, pattern);
    }

    std::ostringstream listing;
    listing << volumeLines(drive) << " Directory of " << dos::fullPath(directory) << LineEnd
            << LineEnd;
    std::uint64_t bytes = 0;
    for (const dos::Entry& entry : entries) {
        listing << entryLine(entry);
        // Directories are included in the number of files below but add no bytes.
        bytes += entry.isDirectory ? 0 : entry.size;
    }
    listing << std::setw(9) << entries.size() << " file(s) " << std::setw(14) << bytes << " bytes"
            << LineEnd << std::setw(32) << dos::freeBytes(drive).value_or(0) << " bytes free"
            << LineEnd;
    return listing.str();
}

std::string showVolume(std::string_view tail) {
    const std::string drive = optionalOperand(tail);
    // A longer path is refused, since a volume belongs to a whole drive.
    if (!namesOnlyADrive(drive)) {
        throw Failure("Invalid parameter - " + drive);
    }
    return volumeLines(driveOf(drive));
}

} // namespace command
