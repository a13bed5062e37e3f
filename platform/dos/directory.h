// Drives, directories and the names in them. Failures throw dos::Error.
//
// Paths take either slash and any letter case, and NUL is the device that swallows everything.
// Without a machine paths are the host's, and only the first group of functions works.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/error.h"

namespace dos {

// Where the path lies on the host. Its last name need not exist.
std::filesystem::path hostPath(std::string_view path);

bool isFile(std::string_view path);
bool isDirectory(std::string_view path);

// True when both exist and are one file.
bool isSameFile(std::string_view a, std::string_view b);

void makeDirectory(std::string_view path);
void removeFile(std::string_view path);

// Fails with AccessDenied when `to` exists.
void rename(std::string_view from, std::string_view to);

// --- With a machine only. Drives are letters of either case.

char currentDrive();
void setCurrentDrive(char drive);

// "C:\TALO", or "C:\" at the root.
std::string currentDirectory();
std::string currentDirectory(char drive);

// Sets the current directory of the path's drive; which drive is current stays as it is.
void changeDirectory(std::string_view path);

// The same, and makes that drive the current one.
void enterDirectory(std::string_view path);

// The path in full and in capitals: "D:\AR\DEMO.BAT". It need not exist.
std::string fullPath(std::string_view path);

// A path cut behind its last slash or colon: "d:\ar\" and "demo.bat".
struct PathParts {
    std::string_view directory;
    std::string_view name;
};
PathParts splitPath(std::string_view path);

// A name cut at its first dot, which belongs to neither piece.
struct NameParts {
    std::string_view stem;
    std::string_view extension;
};
NameParts splitName(std::string_view name);

bool hasWildcards(std::string_view path);

// Stem and extension match apart: ? is any character or none at the end, * is the rest.
bool matches(std::string_view name, std::string_view pattern);

struct Entry {
    std::string name; // in capitals, without the directory
    bool isDirectory = false;
    std::uint64_t size = 0;
    std::time_t modified = 0;
};

enum class Search : std::uint8_t { Files, FilesAndDirectories };

// The entries that match the last name of `pattern`, sorted; none when its directory is missing.
std::vector<Entry> find(std::string_view pattern, Search search = Search::Files);

// Nothing when there is no such drive.
std::optional<std::uint64_t> freeBytes(char drive);

// The first line of the host file ".label" in the drive's folder; empty without one.
std::string volumeLabel(char drive);

} // namespace dos
