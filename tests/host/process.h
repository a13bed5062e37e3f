// Host processes that run beside a test, and waiting for what they do.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace testing_support {

// Asks again and again until the answer is yes. False when even a loaded machine has had enough
// time.
bool eventually(const std::function<bool()>& condition);

// The text of a file that may not be there yet.
std::string textSoFar(const std::filesystem::path& path);

bool isAlive(int process);

// One command of sh, run like those of shell(), and ended with this object at the latest.
class Process {
public:
    Process(const std::filesystem::path& folder, const std::string& command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    int id() const { return id_; }

    // The exit code, or minus the signal that has ended it. Nothing when it will not end.
    std::optional<int> finish();

private:
    int id_;
    std::optional<int> result_;
};

} // namespace testing_support
