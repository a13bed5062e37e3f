// The host folder that a new installation is laid out from, and the places in it.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/bytes.h"

namespace samples {

inline constexpr std::string_view StartFolder = "c/talo";
inline constexpr std::string_view ArchiveFolder = "d/ar";
inline constexpr std::string_view WorkDriveFolder = "e";
inline constexpr std::string_view WorkFolder = "e/wk";
inline constexpr std::string_view FirstDisketteFolder = "a";
inline constexpr std::string_view SecondDisketteFolder = "b";

class Template {
public:
    // Makes whichever of the folders above are missing.
    explicit Template(std::string_view root);

    // A host path, which the dos:: functions take while there is no machine. Names are lower-case.
    std::string PathOf(std::string_view folder, std::string_view name) const;

    void Write(std::string_view folder, std::string_view name, base::ByteView bytes) const;
    void Write(std::string_view folder, std::string_view name, std::string_view text) const;

private:
    std::string root_;
};

} // namespace samples
