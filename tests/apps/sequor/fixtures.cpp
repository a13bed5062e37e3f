/*
 * Writes small input files through the dos layer into a fixed archive and work directory, and
 * builds the run sheet and batch job that use them. The directories belong to whichever Pc or
 * machine the test has set up, so that must exist before a save is called. Compose then turns a
 * job into batch text, while HandOverToSequor and IsHandedBack cover the exchange of files with
 * the running program.
 */
#include "tests/apps/sequor/fixtures.h"

#include "apps/sequor/batch/sequence_batch.h"
#include "platform/dos/directory.h"
#include "platform/dos/file.h"

namespace sequor::fixtures {

void SavePath(const std::string& stem, const PathFile& path) {
    dos::writeFile(ArchiveDir + stem + ".pth", samples::EncodePathFile(path));
}

void SaveLightKey(const std::string& name, const LightList& lights) {
    dos::writeFile(ArchiveDir + name, samples::EncodeLightKeyFile(lights));
}

void SaveImageHeader(const std::string& stem, ImageSize size) {
    // Height goes before width, both as 16-bit numbers right after the first 160 bytes.
    dos::writeFile(ArchiveDir + stem + ".6rn",
                   base::ByteWriter().seek(160).i16(size.Height).i16(size.Width).bytes());
}

RunSheet WalkSheet() {
    // The first key is left at its default, the origin; only the second has a position.
    SavePath("line", {.Keys = {{}, {.Position = {30, 0, 0}}}});
    return {.SequenceName = "WALK", .Models = {{"CUBE", "LINE", "MODEL", 1, 4}}};
}

BatchJob JobFor(const RunSheet& sheet) {
    BatchJob job{.Sheet = sheet};
    job.Paths.StartDir = "C:\\TALO";
    job.Paths.SetArchiveDir("D:\\AR");
    job.Paths.SetWorkDir("E:\\WK");
    job.Options.ArchiveDirBS = ArchiveDir;
    job.Options.SavingDir = "D:\\OUT";
    job.Options.SavingDirBS = "D:\\OUT\\";
    job.Range.SetLast(HighestLastFrame(sheet));
    return job;
}

std::string Compose(const BatchJob& job) {
    auto slots = PathSlotTable::AllocatePathSlots();
    Scene scene(job, slots, [](const std::string&) {});
    return ComposeSequenceBatch(job, scene, [] {});
}

void HandOverToSequor(const RunSheet& sheet) {
    dos::writeFile(WorkDir + "data1.tmp", samples::EncodeSequenceHeader(sheet));
    dos::writeFile(WorkDir + "data2.tmp", samples::EncodeRunSheet(sheet));
}

// The argument must be at least SequenceHeaderSize bytes long, because it is split there. The
// count of two also rules out leftovers such as a data file with another extension.
bool IsHandedBack(base::ByteView keptRunSheet) {
    const auto holds = [](const std::string& path, base::ByteView bytes) {
        return dos::isFile(path) && std::ranges::equal(dos::readFile(path), bytes);
    };
    return holds(WorkDir + "data1.tmp", keptRunSheet.first(SequenceHeaderSize)) &&
           holds(WorkDir + "data2.tmp", keptRunSheet.subspan(SequenceHeaderSize)) &&
           dos::find(WorkDir + "data?.*").size() == 2;
}

// The file must already be there, since the record is read, changed in place and written back.
void EditDefaults(const std::function<void(frontend::DefaultsRecord&)>& edit) {
    const std::string path = WorkDir + "defaults.oku";
    frontend::DefaultsRecord defaults = frontend::DecodeDefaults(dos::readFile(path));
    edit(defaults);
    dos::writeFile(path, frontend::EncodeDefaults(defaults));
}

} // namespace sequor::fixtures
