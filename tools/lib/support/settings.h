// The tools' settings: the environment first, then tess.env at the root of the current drive.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tools {

// Names are exact, and an empty value counts as found. Nothing is cached.
std::optional<std::string> ourGetEnv(std::string_view name);
std::string getDefault(std::string_view name, std::string_view fallback);

// The value on the first line of a settings text that begins with the name.
std::optional<std::string> findSetting(std::string_view text, std::string_view name);

// Where a report goes that a setting switches on: to standard output for "stdout" or "STDOUT", to
// standard error for any other value, and nowhere when it is unset.
class ReportStream {
public:
    ReportStream() = default;
    explicit ReportStream(std::string_view setting);

    void print(std::string_view text) const;

private:
    void (*print_)(std::string_view) = nullptr;
};

} // namespace tools
