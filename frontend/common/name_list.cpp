#include "frontend/common/name_list.h"

#include <algorithm>

#include "frontend/common/files.h"
#include "frontend/common/text.h"

namespace frontend {
namespace {

std::string PathOfList(const PathSettings& paths) {
    return paths.WorkDirBS + std::string(NameListFile);
}

} // namespace

NameList LoadNameList(const PathSettings& paths) {
    if (!FileExists(PathOfList(paths))) {
        return {};
    }
    NameList names = ReadTextLines(PathOfList(paths));
    names.resize(std::clamp<std::size_t>(names.size(), 1, MaxNames));
    for (std::string& name : names) {
        name = Cut(name, MaxNameLength);
    }
    return names;
}

void SaveNameList(const PathSettings& paths, const NameList& names) {
    WriteTextLines(PathOfList(paths), names);
}

void RememberName(const PathSettings& paths, std::string_view name) {
    NameList names = LoadNameList(paths);
    names.emplace(names.begin(), name);
    if (names.size() > MaxNames) {
        names.pop_back();
    }
    SaveNameList(paths, names);
}

} // namespace frontend
