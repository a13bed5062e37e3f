// For tests and benchmarks that work on the host: scratch folders, files and shell commands.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/bytes.h"

namespace testing_support {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Puts the host environment back as it found it.
class SavedEnvironment {
public:
    SavedEnvironment();
    ~SavedEnvironment();
    SavedEnvironment(const SavedEnvironment&) = delete;
    SavedEnvironment& operator=(const SavedEnvironment&) = delete;

private:
    std::vector<std::string> entries_;
};

// By host path, also while there is a machine.
base::Bytes readHostFile(const std::filesystem::path& path);
std::string readHostText(const std::filesystem::path& path);
void writeHostFile(const std::filesystem::path& path, base::ByteView bytes);
void writeHostFile(const std::filesystem::path& path, std::string_view text);

// The build's folders: that of talo, orrery and meldar, and the installation's template.
std::filesystem::path binFolder();
std::filesystem::path templateFolder();

struct ShellResult {
    int exitCode = 0;
    std::string output;
    std::string errors;
};

// Runs a line of sh in `folder`, outside any machine, with binFolder() first on the host's PATH.
ShellResult shell(const std::filesystem::path& folder, const std::string& line);

} // namespace testing_support
