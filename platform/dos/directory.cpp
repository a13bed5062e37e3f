/*
 * Answers questions about files and directories, changes them on the host, and keeps the current
 * drive and directories. DOS paths pass through hostPath() before a host call sees them; the
 * yes-or-no questions turn failures into false, while the functions that change something throw
 * Error. The current drive and the directory of each drive live in the shared machine state, which
 * is changed only after the new value has been checked.
 */
#include "platform/dos/directory.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>

#include "platform/base/text.h"
#include "platform/dos/channel.h"
#include "platform/dos/path.h"
#include "platform/machine/machine.h"

namespace dos {
namespace {

namespace fs = std::filesystem;

// A path that leads nowhere is no failure to those who only ask.
fs::file_status statusOf(std::string_view path) try {
    std::error_code ignored;
    return fs::status(hostPath(path), ignored);
} catch (const Error&) {
    return fs::file_status(fs::file_type::not_found);
}

void requireFile(std::string_view path) {
    if (!isFile(path)) {
        // Something that exists but is no regular file, such as a directory, gives AccessDenied.
        throw Error(fs::exists(statusOf(path)) ? Code::AccessDenied : Code::FileNotFound, path);
    }
}

machine::Drives::Directory& directoryOf(char drive) {
    // Called for its check alone: a letter without a drive has to throw before it becomes an
    // index. A drive of 'c' gives 'C' - 'A', which is 2.
    driveFolder(drive);
    return machine::current().drives.directories[base::toUpper(drive) - 'A'];
}

} // namespace

bool isFile(std::string_view path) { return fs::is_regular_file(statusOf(path)); }
bool isDirectory(std::string_view path) { return fs::is_directory(statusOf(path)); }

bool isSameFile(std::string_view a, std::string_view b) {
    std::error_code ignored;
    return fs::exists(statusOf(a)) && fs::exists(statusOf(b)) &&
           fs::equivalent(hostPath(a), hostPath(b), ignored);
}

void makeDirectory(std::string_view path) {
    if (mkdir(hostPath(path).c_str(), 0777) != 0) {
        throw hostError(path);
    }
}

void removeFile(std::string_view path) {
    requireFile(path);
    if (unlink(hostPath(path).c_str()) != 0) {
        throw hostError(path);
    }
}

void rename(std::string_view from, std::string_view to) {
    requireFile(from);
    // The host's rename would silently replace an existing file.
    if (fs::exists(statusOf(to))) {
        throw Error(Code::AccessDenied, to);
    }
    if (std::rename(hostPath(from).c_str(), hostPath(to).c_str()) != 0) {
        throw hostError(from);
    }
}

char currentDrive() { return machine::current().drives.current; }

void setCurrentDrive(char drive) {
    driveFolder(drive);
    machine::current().drives.current = base::toUpper(drive);
}

std::string currentDirectory() { return currentDirectory(currentDrive()); }

std::string currentDirectory(char drive) {
    return std::string{base::toUpper(drive), ':', '\\'}.append(directoryOf(drive).view());
}

void changeDirectory(std::string_view path) {
    const Location location = locate(path);
    machine::Drives::Directory& directory = directoryOf(location.drive);
    // Both tests come before assign(), so a failed change leaves the drive's old directory in
    // place.
    if (!isDirectory(path) || !machine::Drives::Directory::fits(location.belowRoot())) {
        throw Error(Code::PathNotFound, path);
    }
    directory.assign(location.belowRoot());
}

void enterDirectory(std::string_view path) {
    const char drive = locate(path).drive;
    changeDirectory(path);
    // This comes last, so a directory that cannot be entered leaves the current drive as it was.
    setCurrentDrive(drive);
}

std::optional<std::uint64_t> freeBytes(char drive) try {
    std::error_code failure;
    const fs::space_info space = fs::space(driveFolder(drive), failure);
    // The available space leaves out blocks that the host reserves for privileged users.
    return failure ? std::nullopt : std::optional(space.available);
} catch (const Error&) {
    return std::nullopt;
}

std::string volumeLabel(char drive) {
    const fs::path path = driveFolder(drive) / ".label";
    if (access(path.c_str(), R_OK) != 0) {
        return {};
    }
    // driveFolder() already gives a host path, so the file is opened without another translation.
    return openOnHost(path, O_RDONLY, "volume label").readLine().value_or("");
}

} // namespace dos
