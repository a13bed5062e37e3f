// The user paths file, usrfl.oku in the start directory, and the settings that come from it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

inline constexpr std::string_view UserPathsFile = "usrfl.oku";

// A name that ends in BS is the same directory with a backslash behind it.
struct PathSettings {
    std::string StartDir;
    std::string ArchiveDir;
    std::string ArchiveDirBS;
    std::string WorkDir;
    std::string WorkDirBS;
    std::string DriveRoot;            // of the work directory
    std::string CommandProcessorPath; // the work directory's copy
    std::string OfflineRendererDir;
    std::string OfflineRendererDirBS;
    std::string UserLine6;
    std::string OnlineDeviceName;
    bool SecondWireToolFlag = false;

    // These also set what is derived from the path.
    void SetArchiveDir(std::string_view path);
    void SetWorkDir(std::string_view path);
};

enum class UserPathsKey : std::uint8_t {
    SecondWireToolOn, // these two take no value
    SecondWireToolOff,
    Archive,
    Work,
    Offline,
    OfflineArchive,
    Online,
};

// From the file in the current directory, which becomes StartDir.
PathSettings LoadUserPaths();

// Rewrites one entry of the file in the current directory. No PathSettings changes.
void UpdateUserPathsLine(std::string_view value, UserPathsKey key);

// The same two on the file's lines.
PathSettings ParseUserPaths(std::span<const std::string> lines);
void SetUserPathsLine(std::vector<std::string>& lines, std::string_view value, UserPathsKey key);

} // namespace frontend
