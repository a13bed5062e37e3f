// The installation: the host folder that holds the drives, laid out from the build's template.
#pragma once

#include <filesystem>
#include <string_view>

namespace host {

inline constexpr std::string_view StartDirectory = "C:\\TALO";

// $TALO_HOME, else talo in the user's data folder.
std::filesystem::path installationHome();

// Lays out every folder of the template that is missing or empty, and brings the programs in the
// others up to date. Nothing else is touched: a sample that the user has deleted stays deleted.
void install(const std::filesystem::path& templateFolder, const std::filesystem::path& home);

// DISPLAYCFG unless it is set, COMSPEC and PATH.
void setSuiteEnvironment();

} // namespace host
