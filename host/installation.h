// The installation: the host folder that holds the drives, laid out from the build's template.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace host {

inline constexpr std::string_view StartDirectory = "C:\\TALO";

// $TALO_HOME, else talo in the user's data folder.
std::filesystem::path installationHome();

// Lays out every folder of the template that is missing or empty, and brings the programs in the
// others up to date. Nothing else is touched: a sample that the user has deleted stays deleted.
void install(const std::filesystem::path& templateFolder, const std::filesystem::path& home);

// The settings of the suite's programs that the PC's environment takes from the host's. Nothing
// else of the host's reaches it: neither its paths nor the layer's own TALO_ settings.
inline constexpr auto SuiteSettings =
    std::to_array<std::string_view>({"DISPLAYCFG", "OKU", "CHKMEM", "CHKEXEC", "ERROR", "STAMP",
                                     "BLOCKMGR", "PACPATH", "STBLPATH"});

// Seeds the PC's environment of the machine that this process has made: the suite's settings
// from the host environment, DISPLAYCFG unless it is set there, COMSPEC and PATH.
void setSuiteEnvironment();

} // namespace host
