// The name list, strings.oku in the work directory: the names last typed, the latest first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frontend/common/user_paths.h"

namespace frontend {

inline constexpr std::string_view NameListFile = "strings.oku";
inline constexpr int MaxNames = 5;
inline constexpr int MaxNameLength = 12;

using NameList = std::vector<std::string>;

// Empty when there is no file; an empty file holds one empty name.
NameList LoadNameList(const PathSettings& paths);
void SaveNameList(const PathSettings& paths, const NameList& names);

// Puts the name in front. The oldest drops out of a full list.
void RememberName(const PathSettings& paths, std::string_view name);

} // namespace frontend
