// The settings that a new installation starts with.
#include "frontend/common/defaults.h"
#include "frontend/common/files.h"
#include "frontend/common/user_paths.h"
#include "samples/samples.h"

namespace samples {
namespace {

constexpr std::string_view ArchivePath = "d:\\ar";
constexpr std::string_view WorkPath = "e:\\wk";

constexpr frontend::DefaultsRecord Defaults{
    .AntiAliasType = 1,
    .BarResolutionX = 640,
    .BarResolutionY = 480,
    .BarTransparency = 255,
    .BarDepth = 2000,
    .BarSpacing = 300,
    .BaseType = 0,
    .SaveWireframe = true,
    .SaveRendered = true,
    .SaveBase = true,
    .SaveDataFile = true,
    .WireframeMode = 0,
    .RenderedFlag = true,
    .TapeMode = true,
    .OnlineMode = 1,
    .DisplayEachFrame = true,
    .SequenceResolutionX = 640,
    .SequenceResolutionY = 480,
    .PerspectiveCode = 20,
    .PromptFlag = true,
};

std::vector<std::string> UserPathsLines() {
    using frontend::UserPathsKey;
    std::vector<std::string> lines{"SECOND WIRE", "TALO USER PATHS"};
    SetUserPathsLine(lines, "", UserPathsKey::SecondWireToolOff);
    SetUserPathsLine(lines, ArchivePath, UserPathsKey::Archive);
    SetUserPathsLine(lines, WorkPath, UserPathsKey::Work);
    SetUserPathsLine(lines, WorkPath, UserPathsKey::Offline);
    SetUserPathsLine(lines, ArchivePath, UserPathsKey::OfflineArchive);
    SetUserPathsLine(lines, "NONE", UserPathsKey::Online);
    return lines;
}

} // namespace

void WriteSettings(const Template& target) {
    frontend::WriteTextLines(target.PathOf(StartFolder, frontend::UserPathsFile), UserPathsLines());

    // The front ends read the work directory's; ferrow copies the other into a new one.
    for (const std::string_view folder : {WorkFolder, StartFolder}) {
        target.Write(folder, frontend::DefaultsFile, EncodeDefaults(Defaults));
    }

    // The tools look for it at the root of the drive that they run on.
    target.Write(WorkDriveFolder, "tess.env", "STBLPATH " + std::string(ArchivePath) + "\r\n");
}

} // namespace samples
