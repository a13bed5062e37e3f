/*
 * Asks what to convert and then converts a sequence of images file by file. AskJob collects the
 * names, the input's format and the frames, and an empty optional from any of its steps ends the
 * dialog with nothing converted. ConvertImagesDialog then picks the direction from the input's
 * extension and asks for the output's form. ConvertEach pairs the paths by index and leaves the
 * pace to WalkSequence, which gets each conversion as a callable step.
 */
#include "apps/ferrow/dialogs/conversion_dialog.h"

#include "apps/ferrow/core/path_names.h"
#include "apps/ferrow/dialogs/conversion_screen.h"
#include "apps/ferrow/dialogs/entry_row.h"
#include "apps/ferrow/dialogs/file_work.h"
#include "frontend/common/sequence_walker.h"
#include "frontend/common/text_screen.h"
#include "frontend/common/waits.h"

namespace ferrow {

using namespace frontend;

namespace {

constexpr std::string_view TargaExtension = "TGA";
constexpr std::string_view ImageExtension = "6RN";

struct ConversionJob {
    Sequence Input;
    // Refers to one of the two extension constants, so the view stays valid for as long as the job
    // is used.
    std::string_view InputExtension;
    Sequence Output;
    bool PromptEach = false;
};

std::string_view OtherImageExtension(std::string_view extension) {
    return extension == TargaExtension ? ImageExtension : TargaExtension;
}

// Empty after Esc.
std::string_view ChooseInputExtension() {
    constexpr int Column = 14;
    ShowEntryHints(ImageExtension, TargaExtension);
    // The cursor is placed before the wait, so the chosen extension is written in its column after
    // the key.
    console::moveTo(Column, EntryRow);
    const char key = WaitForKeyOf({'6', 'T', Key::Esc});
    if (key == Key::Esc) {
        return {};
    }
    const std::string_view extension = key == 'T' ? TargaExtension : ImageExtension;
    console::write(extension);
    ShowEntryHints("", "");
    return extension;
}

std::optional<Sequence> AskOutput(Workstation& station, const Sequence& input) {
    ShowEnterHint(Quoted(input.Name));
    std::string name = AskText(station, 39);
    ClearEnterHint();
    // An empty answer takes the input's name, the one offered in the Enter hint. The two files
    // still differ, because their extensions do.
    if (name.empty()) {
        name = input.Name;
    }
    WriteAt(40, EntryRow, name);
    ShowStatusLine("", "", "To Options Menu");
    ShowEntryHints("", "");
    return AskOutputFrames(station, name, input, 56);
}

std::optional<ConversionJob> AskJob(Workstation& station) {
    DrawTextWindow("CONVERT 6RN/TGA FILES");
    DrawHeadings(FileBrackets(), FileColumns);
    const std::string name = AskText(station, 3);
    if (name.empty()) {
        return std::nullopt;
    }
    ShowStatusLine("", "", "To Options Menu");
    const std::string_view extension = ChooseInputExtension();
    if (extension.empty()) {
        return std::nullopt;
    }
    ShowStatusLine("", "", "");
    const auto input = AskFrames(station, name, 18, 24);
    // The output is asked for only once the input is complete, so a filled `output` below also
    // vouches for `input`.
    const auto output = input ? AskOutput(station, *input) : std::nullopt;
    if (!output) {
        return std::nullopt;
    }
    WriteAt(Margin, 15, "Prompt before each conversion? (Y/N): ");
    return ConversionJob{*input, extension, *output, WaitForKeyOf({'Y', 'N'}) == 'Y'};
}

void DrawTwoChoices(std::string_view title, int row, std::string_view first,
                    std::string_view second) {
    DrawTextWindow(title);
    console::moveTo(Margin, row);
    WriteHighlighted(first);
    console::moveTo(Margin, row + 2);
    WriteHighlighted(second);
}

std::optional<StorageCode> AskStorageCode() {
    // The first letters of these two texts are the keys awaited below.
    DrawTwoChoices("SELECT CONVERSION OPTION", 6, "Encoded 6RN file", "Unencoded 6RN file");
    ShowStatusLine("Select Option: ", "", "To Exit");
    switch (WaitForKeyOf({'E', 'U', Key::Esc})) {
    case 'E': return StorageCode::Runs;
    case 'U': return StorageCode::Pixels;
    default: return std::nullopt;
    }
}

TargaDepth AskDepth() {
    DrawTwoChoices("PIXEL DEPTH", 4, "3 bytes (24 bits)", "4 bytes (32 bits)");
    ShowStatusLine("Enter option: ", "", "");
    // Esc is not among the keys here, so a depth is always returned.
    return WaitForKeyOf({'3', '4'}) == '3' ? TargaDepth::Bits24 : TargaDepth::Bits32;
}

using Converter = std::function<void(const std::string& inPath, const std::string& outPath)>;

void ConvertEach(const ConversionJob& job, std::string_view inDir, std::string_view outDir,
                 const Converter& convert) {
    // The input alone sets the number of steps. The same index then picks the frame on both sides,
    // so input frames 1 to 3 can become output frames 11 to 13.
    WalkSequence(job.Input.Count(), job.PromptEach, [&](int index) {
        const std::string in =
            PathIn(inDir, job.Input.NameAt(index) + '.').append(job.InputExtension);
        // The output takes the other format's extension, so no step can overwrite an input of this
        // job, even in the same directory.
        const std::string out = PathIn(outDir, job.Output.NameAt(index) + '.')
                                    .append(OtherImageExtension(job.InputExtension));
        // The paths are copied into the callable because they are locals of the callback that
        // returns it. `convert` belongs to ConvertEach's caller and can be held by reference.
        const auto perform = [in, out, &convert] {
            // The check comes before the conversion, and so also before the depth question that
            // the first conversion may ask.
            if (!RequireFile(in, "CONVERT")) {
                return false;
            }
            convert(in, out);
            return true;
        };
        return SequenceStep{
            .Announcement = "Convert " + in, .TextColour = Colour::Black, .Perform = perform};
    });
}

} // namespace

void ConvertImagesDialog(Workstation& station, std::string_view inDir, std::string_view outDir) {
    const auto job = AskJob(station);
    if (!job) {
        return;
    }
    if (job->InputExtension == ImageExtension) {
        std::optional<TargaDepth> depth; // asked once, before the first file that is converted
        ConvertEach(*job, inDir, outDir, [&](const std::string& in, const std::string& out) {
            // `depth` lives outside the callback and is captured by reference, so the first answer
            // serves the remaining files.
            if (!depth) {
                depth = AskDepth();
            }
            RunConversionToTga(in, out, *depth);
        });
    } else if (const auto code = AskStorageCode()) {
        // The storage code is known before the walk begins, unlike the depth above. Esc at that
        // question skips the walk altogether.
        ConvertEach(*job, inDir, outDir, [&](const std::string& in, const std::string& out) {
            RunConversionTo6rn(in, out, *code);
        });
    }
}

void ConvertImagesEntry(Workstation& station) {
    // Input and output share the archive directory here; the differing extensions keep them apart.
    ConvertImagesDialog(station, station.Paths.ArchiveDir, station.Paths.ArchiveDir);
}

} // namespace ferrow
