/*
 * Asks for an input and, except when erasing, an output, then works through the files one by one.
 * AskInput and AskOutput turn the entries into FileSets, whose At gives the file name for a
 * position in the sequence. Erasing and renaming build a SequenceStep for each file and go through
 * WalkSequence, while copying goes through MakeFiles. The work itself is done by DOS commands in
 * RunFileCommand. Leaving a required field returns before a file is touched.
 */
#include "apps/ferrow/dialogs/file_operations.h"

#include "apps/ferrow/core/path_names.h"
#include "apps/ferrow/dialogs/entry_row.h"
#include "apps/ferrow/dialogs/file_work.h"
#include "frontend/common/exec.h"
#include "frontend/common/files.h"
#include "frontend/common/sequence_walker.h"
#include "frontend/common/text_screen.h"

namespace ferrow {

using namespace frontend;

namespace {

// Passed explicitly to the frame fields, in place of their default limit of 999.
constexpr int MaxFileFrame = 1000;
constexpr int MaxExtensionLength = 3;

// One side of an operation: a name with or without frames, its extension, and the least number of
// digits in a frame number. Digits is 3 only for the output of PadWithZeros, where frame 7 becomes
// 007.
struct FileSet {
    Sequence Names;
    std::string Extension;
    int Digits = 1;

    // The index counts files from the start of the sequence and is not a frame number. The dot is
    // added even if the extension is empty.
    std::string At(int index) const { return Names.NameAt(index, Digits) + '.' + Extension; }
};

void DrawEntryScreen(FileOperation operation) {
    // The width cuts the common heading down to the fields that are asked for. 26 columns end
    // after the input's <Last>, and 45 end after the output's Name, before its Ext.
    const auto draw = [](std::string_view title, std::string_view brackets, std::size_t width) {
        DrawTextWindow(title);
        DrawHeadings(brackets, FileColumns.substr(0, width));
    };
    switch (operation) {
    case FileOperation::Copy: draw("COPY FILES", FileBrackets(), FileColumns.size()); break;
    case FileOperation::Rename: draw("NAME CHANGE", FileBrackets(), FileColumns.size()); break;
    case FileOperation::Erase: draw("ERASE FILES", "", 26); break;
    case FileOperation::PadWithZeros:
        draw("USE 0'S TO PAD SEQUENCE NAMES TO 3 DIGITS", FileBrackets(), 45);
        break;
    }
}

// Unlike AskFrames, this takes no single file, since there would be no number to pad. Without a
// first frame the last is not asked for.
std::optional<Sequence> AskRequiredFrames(Workstation& station, const std::string& name) {
    const auto first = AskNumber(station, 18, 1, MaxFileFrame);
    const auto last = first ? AskNumber(station, 24, *first, MaxFileFrame) : std::nullopt;
    return last ? std::optional(Sequence{name, FrameRange{*first, *last}}) : std::nullopt;
}

std::optional<FileSet> AskInput(Workstation& station, FileOperation operation) {
    const std::string name = AskText(station, 3);
    // Only an empty name leaves the dialog here; an empty extension is accepted as it is.
    if (name.empty()) {
        return std::nullopt;
    }
    const std::string extension = AskText(station, 12, MaxExtensionLength);
    const auto names = operation == FileOperation::PadWithZeros
                           ? AskRequiredFrames(station, name)
                           : AskFrames(station, name, 18, 24, MaxFileFrame);
    return names ? std::optional(FileSet{*names, extension}) : std::nullopt;
}

std::string AskOutputExtension(Workstation& station, const std::string& inputExtension) {
    ShowEnterHint("a " + Quoted(inputExtension));
    std::string extension = AskText(station, 49, MaxExtensionLength);
    ClearEnterHint();
    if (extension.empty()) {
        extension = inputExtension;
        // Column 50 is where the typed text would stand, one to the right of the field's column
        // 49.
        WriteAt(50, EntryRow, extension);
    }
    return extension;
}

std::optional<FileSet> AskOutput(Workstation& station, FileOperation operation,
                                 const FileSet& input) {
    std::string name = AskText(station, 39);
    // The output name must differ from the input name even if the extension or directory would
    // differ. The loop can be left with an empty entry, because the input name is never empty
    // here.
    while (name == input.Names.Name) {
        Beep();
        name = AskText(station, 39);
    }
    if (name.empty()) {
        return std::nullopt;
    }
    if (operation == FileOperation::PadWithZeros) {
        // Padding changes only the name and the digits; frames and extension are taken over, so
        // they are not asked for.
        return FileSet{{name, input.Names.Frames}, input.Extension, 3};
    }
    const std::string extension = AskOutputExtension(station, input.Extension);
    const auto names = AskOutputFrames(station, name, input.Names, 56, MaxFileFrame);
    return names ? std::optional(FileSet{*names, extension}) : std::nullopt;
}

bool RunFileCommand(const std::string& verb, const std::string& source, const std::string& rest) {
    // The rest is added without a space, so callers bring their own. A copy of A.TGA to B.TGA runs
    // "COPY A.TGA B.TGA>nul", where the redirection keeps the command's messages off the screen.
    const bool done = ExecDos("C:\\command.com /c " + verb + ' ' + source + rest);
    if (!done) {
        ShowCannotBox(source, " gave a DOS error", verb);
    }
    return done;
}

SequenceStep EraseStep(const std::string& source) {
    // The source is captured by value, because the string passed in may be a temporary that is
    // gone when the step is performed.
    return {.Announcement = "ERASE: " + source, .Perform = [=] {
                return RequireFile(source, "ERASE") && RunFileCommand("ERASE", source, "");
            }};
}

bool Copy(const Pass& pass, int /*index*/) {
    // A copy has one input per pass, and MakeFiles has checked that it exists before this is
    // called.
    return RunFileCommand("COPY", pass.Inputs[0], ' ' + pass.Output + ">nul");
}

bool RequireFreeName(const std::string& path) {
    const bool taken = FileExists(path);
    if (taken) {
        ShowCannotBox(path, " Duplicate file", "RENAME");
    }
    return !taken;
}

SequenceStep RenameStep(const std::string& directory, const std::string& name,
                        const std::string& newName) {
    const std::string source = PathIn(directory, name);
    // The checks run in order and the first failure ends the step after showing its box. RENAME
    // gets the new name without a directory, as the file stays where it is; the full path serves
    // only to look for a duplicate.
    return {.Announcement = "RENAME: " + FromTo(source, newName), .QuestionGap = 1, .Perform = [=] {
                return RequireFile(source, "RENAME") &&
                       RequireFreeName(PathIn(directory, newName)) &&
                       RunFileCommand("RENAME", source, ' ' + newName);
            }};
}

} // namespace

void SequenceFileOperation(Workstation& station, FileOperation operation, bool prompt,
                           const Directories& directories) {
    DrawEntryScreen(operation);
    const auto input = AskInput(station, operation);
    if (!input) {
        return;
    }
    const int count = input->Names.Count();
    const auto source = [&](int index) { return PathIn(directories.Input, input->At(index)); };
    if (operation == FileOperation::Erase) {
        WalkSequence(count, prompt, [&](int index) { return EraseStep(source(index)); });
        return;
    }

    const auto output = AskOutput(station, operation, *input);
    if (!output) {
        return;
    }
    if (operation == FileOperation::Copy) {
        const auto passAt = [&](int index) {
            return Pass{{source(index)}, PathIn(directories.Output, output->At(index))};
        };
        // MakeFiles looks at all copies beforehand and orders them so that no source is
        // overwritten before it is read.
        MakeFiles(
            {.Verb = "COPY", .QuestionGap = 1, .Count = count, .PassAt = passAt, .Make = Copy},
            prompt);
    } else {
        // Rename and PadWithZeros both end here. The output directory plays no part, and a taken
        // name is refused at its turn.
        WalkSequence(count, prompt, [&](int index) {
            return RenameStep(directories.Input, input->At(index), output->At(index));
        });
    }
}

} // namespace ferrow
