/*
 * Creates the folders of the installation under one root and writes files into them. The
 * constructor makes the folders first, so that PathOf and Write can count on them.
 */
#include "samples/template.h"

#include "platform/base/text.h"
#include "platform/dos/directory.h"
#include "platform/dos/file.h"

namespace samples {
namespace {

void MakeFolders(const std::string& path) {
    // A relative path starts from the current folder: out/a is made as ./out and then ./out/a,
    // each parent before its child.
    std::string reached = path.starts_with('/') ? "" : ".";
    for (const std::string& name : base::split(path, "/")) {
        reached += '/' + name;
        if (!dos::isDirectory(reached)) {
            dos::makeDirectory(reached);
        }
    }
}

} // namespace

Template::Template(std::string_view root) : root_(root) {
    // WorkDriveFolder needs no entry, as it is made on the way to WorkFolder.
    for (const std::string_view folder :
         {FirstDisketteFolder, SecondDisketteFolder, StartFolder, ArchiveFolder, WorkFolder}) {
        MakeFolders(PathOf(folder, ""));
    }
}

std::string Template::PathOf(std::string_view folder, std::string_view name) const {
    return root_ + '/' + std::string(folder) + '/' + std::string(name);
}

void Template::Write(std::string_view folder, std::string_view name, base::ByteView bytes) const {
    dos::writeFile(PathOf(folder, name), bytes);
}

void Template::Write(std::string_view folder, std::string_view name, std::string_view text) const {
    Write(folder, name, base::asBytes(text));
}

} // namespace samples
