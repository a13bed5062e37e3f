// Extracts files from zip archives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace standins {

// Puts the members whose last name matches `pattern` straight into `directory`, whatever folders
// the archive names for them, and gives their names. A damaged member replaces nothing.
std::vector<std::string> unzip(std::string_view archivePath, std::string_view pattern,
                               const std::string& directory);

} // namespace standins
