/*
 * Erases the current graph's four fixed-name files, so that none of them can pass for part of the
 * next graph.
 */
#include "apps/pillar/dialogs/work_files.h"

#include "frontend/common/exec.h"
#include "frontend/common/files.h"

namespace pillar {

void EraseBarWorkFiles(const frontend::PathSettings& paths) {
    for (const std::string& path :
         {paths.WorkDirBS + BarModelFile, paths.WorkDirBS + BaseModelFile,
          paths.WorkDirBS + WorkDataFile, paths.ArchiveDirBS + ImageFile}) {
        // Files that were never made are passed over.
        if (frontend::FileExists(path)) {
            frontend::RunCommand(paths, "erase " + path + ">nul");
        }
    }
}

} // namespace pillar
