// DOS paths taken apart, and their way to the host's folders. For the platform.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

// A full path, free of "." and "..".
struct Location {
    char drive = 'C';
    std::vector<std::string> names; // in capitals

    std::string belowRoot() const;
    std::string text() const { return std::string{drive, ':', '\\'} + belowRoot(); }
};

// Made of the characters that DOS allows in a name, of whatever length.
bool isDosName(std::string_view name);

// Relative to the machine's current drive and directories.
Location locate(std::string_view path);

// Throws InvalidDrive when there is no such drive.
std::filesystem::path driveFolder(char drive);

} // namespace dos
