// Putting DOS paths together.
#pragma once

#include <string>
#include <string_view>

namespace ferrow {

// "d:\ar" and "d:\ar\" both give "d:\ar"; a root becomes the bare drive.
inline std::string WithoutLastBackslash(std::string_view directory) {
    if (directory.ends_with('\\')) {
        directory.remove_suffix(1);
    }
    return std::string(directory);
}

inline std::string PathIn(std::string_view directory, std::string_view name) {
    return WithoutLastBackslash(directory).append("\\").append(name);
}

} // namespace ferrow
