// Stands in for the run-sheet editor. It edits nothing: it hands a run sheet that is kept in the
// archive over to sequor.
#include "frontend/common/chain.h"
#include "frontend/common/file_picker.h"
#include "frontend/common/notices.h"
#include "frontend/common/startup.h"
#include "platform/dos/file.h"

namespace standins {
namespace {

using namespace frontend;

// A .seq file is the two hand-over files, one behind the other.
constexpr std::size_t HeaderSize = 14;
constexpr std::size_t RunSheetSize = 11890;

// A file that cannot be read or written is reported, and the user may pick another.
void HandOver(Workstation& station, const std::string& path) {
    try {
        const base::Bytes kept = dos::readFile(path);
        if (kept.size() != HeaderSize + RunSheetSize) {
            ShowNotice(station, "", path + " is not a run sheet");
            return;
        }
        const base::ByteView bytes(kept);
        dos::writeFile(station.Paths.WorkDirBS + "data1.tmp", bytes.first(HeaderSize));
        dos::writeFile(station.Paths.WorkDirBS + "data2.tmp", bytes.last(RunSheetSize));
    } catch (const dos::Error& error) {
        ShowNotice(station, "", error.what());
        return;
    }
    ChainTo("sequor.exe");
}

// Returns when the user picks none.
void OfferRunSheets(Workstation& station) {
    const PickerDialog dialog{
        .Title = "RUN SHEET TO GENERATE: SELECT IT OR TYPE ITS NAME",
        .EnterText = "MAIN MENU",
        .Prompt = "Enter name of run sheet:",
    };
    station.Paths = LoadUserPaths();
    const std::string& archive = station.Paths.ArchiveDirBS;
    for (std::string name; !(name = PickFile(station, dialog, archive + "*.seq")).empty();) {
        if (const std::string path = archive + name + ".seq"; FileExistsOrNotify(station, path)) {
            HandOver(station, path);
        }
    }
}

void Cantor(Workstation& station, const dos::Arguments& arguments) {
    DisableBreakUnlessChkmem();
    const bool backFromSequor = !arguments.empty() && arguments.front() == "sequor";
    if (!backFromSequor) {
        OfferRunSheets(station);
    }
    ChainTo("pavo.exe");
}

} // namespace
} // namespace standins

int main(int argc, char** argv) { return frontend::FrontEndMain(argc, argv, standins::Cantor); }
