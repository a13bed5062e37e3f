// The installation: the host folder that holds the drives, laid out from the build's template.
#pragma once

#include <cstdint>
#include <filesystem>

namespace host {

inline constexpr std::string_view StartDirectory = "C:\\TALO";

// $TALO_HOME, else talo in the user's data folder.
std::filesystem::path installationHome();

enum class Programs : std::uint8_t { Copy, Link };

// Lays out every drive folder that is missing, and brings the programs in the others up to date.
// Nothing else that exists is touched, and a sample that the user has deleted stays deleted.
void install(const std::filesystem::path& templateFolder, const std::filesystem::path& home,
             Programs programs = Programs::Copy);

// DISPLAYCFG unless it is set, COMSPEC and PATH.
void setSuiteEnvironment();

} // namespace host
