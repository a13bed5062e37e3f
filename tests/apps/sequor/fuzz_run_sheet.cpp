// A run sheet, all the way to its batch, over a small archive.

#include <algorithm>

#include "platform/dos/file.h"
#include "platform/machine/machine.h"
#include "tests/apps/sequor/fixtures.h"
#include "tests/support/fuzz.h"
#include "tests/support/host.h"

using namespace sequor;

namespace {

// A machine with nothing but the archive.
class Studio {
public:
    // The folder for the archive has to be made first, because the saves that follow write into
    // it.
    Studio() {
        std::filesystem::create_directories(home_.path() / "d/ar");
        fixtures::SavePath("p", {.Keys = {{}, {{10, 20, 3000}, {10, 20, 30}}}});
        fixtures::SaveImageHeader("b", {800, 480});
        fixtures::SaveLightKey("l1.lit", LightList(4));
        fixtures::SaveLightKey("l1.llt", LightList(20));
        dos::writeFile(fixtures::ArchiveDir + "m1.pm", "");
    }

private:
    // Must stay declared before owner_, which is built from its path and has to be destroyed
    // first.
    testing_support::TemporaryFolder home_;
    machine::Owner owner_{home_.path()};
};

} // namespace

void fuzzOne(base::ByteView input) {
    // Built at the first input and then shared by later ones, so the files are not written anew
    // each time.
    static const Studio studio;
    base::Bytes kept(input.begin(), input.end());
    // Pads short input with zeros and cuts long input, so the header and the sheet can be split at
    // a fixed place.
    kept.resize(SequenceHeaderSize + RunSheetSize);
    try {
        BatchJob job = fixtures::JobFor(
            DecodeRunSheet(kept, base::ByteView(kept).subspan(SequenceHeaderSize)));
        if (job.Range.RangeLast > 0) {
            // Five frames at most, which limits the work for one input however long its range is.
            job.Range.RangeTotal = std::min(job.Range.RangeTotal, 5);
            // The editor's flag means nothing to sequor, so it can choose the options.
            job.Options.WireframeMode = static_cast<Wireframes>(kept[0] % 3);
            // The remainders by 3 and by 2 together reach all six combinations, and the quotient
            // by 6 is left for the perspective. A byte of 13 gives mode 1, no tape mode and
            // perspective 2.
            job.Options.TapeMode = kept[0] % 2 == 0;
            job.Options.CurrentPerspective = kept[0] / 6;
            fixtures::Compose(job);
        }
    } catch (const Refusal&) {
    } catch (const FileNotFound&) {
    }
}

// The names P and B match files saved by Studio, so that mutations start from a sheet that finds
// them.
std::vector<base::Bytes> fuzzSeeds() {
    RunSheet sheet{
        .SequenceName = "S",
        .Models = {{"A", "P", "MODEL", 1, 4}, {"M", "P", "META", 2, 6}},
        .Backgrounds = {{"B", "", "", 1, 5}},
        .Lights = {{"L", "", "", 1, 6}, {"L", "2", "", 2, 3}},
        .Cameras = {{"P", "P", "", 1, 6}, {"P", "P", "", 2, 3}},
    };
    sheet.Effects[0] = {.MergeFlag = 0, .ZPathRescale = 2};
    sheet.Effects[1] = {.AntiAliasIndex = 4, .LinkToModel = 1, .Offset = {1, 2, 3}};
    return {samples::EncodeKeptRunSheet(sheet)};
}
