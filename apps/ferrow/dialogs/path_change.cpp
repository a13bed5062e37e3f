/*
 * Moves the archive or work directory to a path the user types and fills a new work directory with
 * the programs it needs. ChangePathDialog checks the entry, enters or makes the directory, and
 * only then adopts it for the session and the user paths file. TransferToolSet works on paths that
 * already name the new work directory, and adopts the earlier one again if a file fails to arrive.
 * Since the steps move the current directory about, they end by returning to StartDir where they
 * have left it.
 */
#include "apps/ferrow/dialogs/path_change.h"

#include <algorithm>
#include <array>

#include "apps/ferrow/core/path_names.h"
#include "apps/ferrow/core/texture_samples.h"
#include "apps/ferrow/dialogs/entry_row.h"
#include "apps/ferrow/dialogs/file_work.h"
#include "frontend/common/exec.h"
#include "frontend/common/files.h"
#include "frontend/common/line_editors.h"
#include "frontend/common/notices.h"
#include "frontend/common/text_screen.h"
#include "frontend/common/waits.h"
#include "platform/base/text.h"
#include "platform/dos/directory.h"

namespace ferrow {

using namespace frontend;

namespace {

// Those that the installation lacks are passed over.
constexpr std::array ToolSet = {
    "defaults.oku", "lampset.exe",  "meldar.exe",  "canvasr.exe",  "trimvex.exe",  "default.lit",
    "viewra.exe",   "sketchyg.exe", "blanker.exe", "patchrun.com", "joinery.exe",  "orrery.exe",
    "facetfix.exe", "lumora.exe",   "pictor.exe",  "scaler.exe",   "skinmake.exe", "umbral.exe"};

std::string AskPath(Workstation& station, PathKind kind) {
    const bool archive = kind == PathKind::Archive;
    const std::string name = archive ? "ARCHIVE" : "WORK";
    const std::string example = archive ? "d:\\ar" : "e:\\wk";
    DrawTextWindow("CHANGE " + name + " PATH");
    ShowStatusLine("", "UTILITIES MENU", "");
    WriteAt(Margin, 10, Colour::Yellow, "The current " + name + " directory path is ");
    Write(Colour::White, archive ? station.Paths.ArchiveDir : station.Paths.WorkDir);
    WriteAt(Margin, 11, Colour::Yellow, "Enter new path (e.g. " + example + "):");
    std::string entry = EditTextLine(station, "", 0, MaxPathLength);

    if (archive && std::ranges::count(WithoutLastBackslash(entry), '\\') > 1) {
        DrawTextWindow("ERROR in INPUT");
        ShowStatusLine("", "To Continue", "");
        WriteAt(Margin, 10, entry + " may not be used as Archive directory.");
        WaitForKey();
        return station.Paths.ArchiveDir;
    }
    return entry;
}

// The path will be used from other drives and directories, so a relative one is spelled out.
std::string InFull(const std::string& path) {
    // In DOS a bare drive such as d: means the current directory of that drive, so it is kept as
    // typed.
    if (path.ends_with(':')) {
        return path;
    }
    try {
        const std::string full = WithoutLastBackslash(base::toLower(dos::fullPath(path)));
        // A path that differs from its full form in case only keeps the user's spelling.
        return base::equalIgnoringCase(full, path) ? path : full;
    } catch (const dos::Error&) {
        // A path that cannot be expanded goes on as typed, and EnterOrMakeDirectory decides
        // whether it can be used.
        return path;
    }
}

// A directory that exists becomes the current one, while one made here is not entered. AdoptPath
// goes back to StartDir for that reason.
bool EnterOrMakeDirectory(const std::string& path) {
    if (ChangeDirectory(path) == 0) {
        return true;
    }
    try {
        dos::makeDirectory(path);
        return true;
    } catch (const dos::Error&) {
        return false;
    }
}

void AdoptPath(PathSettings& paths, PathKind kind, std::string_view path) {
    ChangeDirectory(paths.StartDir);
    if (kind == PathKind::Archive) {
        paths.SetArchiveDir(path);
        UpdateUserPathsLine(path, UserPathsKey::Archive);
    } else {
        paths.SetWorkDir(path);
        UpdateUserPathsLine(path, UserPathsKey::Work);
    }
}

// The first file that should have arrived in the work directory and has not.
std::optional<std::string> CopyToolSet(const PathSettings& paths) {
    // The command processor goes first and is checked by itself, since it comes from drive C and
    // not from StartDir.
    ExecDos("C:\\command.com /c " + CopyLine("c:\\command.com", paths.WorkDir));
    if (!FileExists(paths.CommandProcessorPath)) {
        return paths.CommandProcessorPath;
    }
    for (const char* file : ToolSet) {
        const std::string source = PathIn(paths.StartDir, file);
        CopyFile(paths, source, paths.WorkDir);
        // A tool counts as missing only if StartDir has it and the work directory does not.
        if (FileExists(source) && !FileExists(paths.WorkDirBS + file)) {
            return paths.WorkDirBS + file;
        }
    }
    return std::nullopt;
}

} // namespace

PathOutcome ChangePathDialog(Workstation& station, PathKind kind) {
    PathSettings& paths = station.Paths;
    const std::string entry = AskPath(station, kind);
    // The shortest usable path, a drive and its colon, has two characters.
    if (entry.size() < 2) {
        return PathOutcome::NotEntered;
    }
    const std::string path = InFull(WithoutLastBackslash(entry));

    // Temporary files are deleted from the work directory by wildcard.
    const std::string& other = kind == PathKind::Archive ? paths.WorkDir : paths.ArchiveDir;
    if (base::equalIgnoringCase(path, WithoutLastBackslash(other))) {
        WriteAt(Margin, console::cursorRow() + 2, Colour::Yellow,
                "\a\aCan't set the Workpath equal to the Archive path!");
        WaitKeyOrButton(station);
        return PathOutcome::Refused;
    }
    if (!EnterOrMakeDirectory(path)) {
        ClearTextScreen();
        ShowStatusLine("", "to continue", "");
        WriteAt(NoticeColumn, NoticeRow, Colour::White, path);
        Write(Colour::Yellow, " can not be accessed, check path specification");
        WaitKeyOrButton(station);
        return PathOutcome::Refused;
    }

    if (kind == PathKind::Archive) {
        // Must precede AdoptPath, after which ArchiveDir no longer names the directory to copy
        // from.
        CopyFile(paths, PathIn(paths.ArchiveDir, TextureBallModel), path);
    }
    AdoptPath(paths, kind, path);
    return PathOutcome::Applied;
}

void WriteToolsEnvFile(const PathSettings& paths) {
    ChangeDirectory(paths.WorkDir);
    // Going to the root from the work directory puts tess.env in the root of the work drive. The
    // change outlasts the command because DOS keeps the current directory per drive, not per
    // program.
    RunCommand(paths, "cd\\");
    WriteTextLines("tess.env", std::array{"STBLPATH " + paths.ArchiveDir});
    ChangeDirectory(paths.StartDir);
}

// The caller must keep its own copy of the earlier directory, as WorkDir in paths has been
// replaced by then.
void TransferToolSet(PathSettings& paths, std::string_view earlierWorkDir) {
    console::clear();
    WriteAt(NoticeColumn, NoticeRow, Colour::Yellow, "Transferring files to the work directory");
    if (const auto missing = CopyToolSet(paths)) {
        // Both the session and the user paths file go back to the earlier directory before the
        // message is shown.
        AdoptPath(paths, PathKind::Work, WithoutLastBackslash(earlierWorkDir));
        ShowCannotBox(*missing, " could not be written", "CHANGE WORK PATH");
        return;
    }
    dos::writeFile(paths.WorkDirBS + "empty", "");
    WriteToolsEnvFile(paths);
    ExecDos("c:\\command.com /c " + CopyLine(PathIn(paths.StartDir, "clrtbl"), paths.DriveRoot));
}

} // namespace ferrow
