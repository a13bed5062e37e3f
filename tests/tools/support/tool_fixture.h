// What tests of the tools' libraries share: a scratch folder as the current directory, none of the
// tools' settings, and the exit code of a fatal error.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/host.h"
#include "tools/lib/support/error.h"

namespace testing_support {

class CurrentDirectory {
public:
    explicit CurrentDirectory(const std::filesystem::path& path) {
        std::filesystem::current_path(path);
    }
    ~CurrentDirectory() { std::filesystem::current_path(former_); }
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    std::filesystem::path former_ = std::filesystem::current_path();
};

class ToolTest : public ::testing::Test {
protected:
    ToolTest();

    // A line of the host's shell, in the folder.
    ShellResult sh(const std::string& line) const { return shell(folder_.path(), line); }

private:
    SavedEnvironment environment_;
    TemporaryFolder folder_;
    CurrentDirectory inside_{folder_.path()};
};

// The same, with the messages collected.
class QuietToolTest : public ToolTest {
protected:
    std::string messages() { return capture_.take(); }

private:
    tools::ErrorCapture capture_;
};

// The code that the work gives to ourExit; nothing when it returns.
std::optional<int> exitCodeOf(const std::function<void()>& work);

// What the work writes on standard output.
std::string outputOf(const std::function<void()>& work);

// 0, 1, 2 and so on.
base::Bytes counting(std::size_t size);

// Lines of sh that run `writer`, a command line that takes the name of its output last, into a
// reader that leaves after 10 bytes, which it prints: through /dev/stdout and a pipe, and through a
// FIFO. Each ends with the writer's status, or with timeout's 124 when it waits for ever.
std::vector<std::string> intoReadersThatLeaveEarly(const std::string& writer);

} // namespace testing_support
