#include <unistd.h>

#include <cstdlib>

#include "platform/dos/program.h"

namespace dos {

std::optional<std::string> environment(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

void setEnvironment(std::string_view name, std::string_view value) {
    if (value.empty()) {
        unsetenv(std::string(name).c_str());
    } else {
        setenv(std::string(name).c_str(), std::string(value).c_str(), 1);
    }
}

std::vector<std::string> environmentEntries() {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        entries.emplace_back(*entry);
    }
    return entries;
}

} // namespace dos
