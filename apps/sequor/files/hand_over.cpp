#include "apps/sequor/files/hand_over.h"

#include "apps/sequor/files/run_sheet.h"
#include "frontend/common/files.h"
#include "platform/dos/directory.h"

namespace sequor {
namespace {

// A file that has been taken over is not deleted but kept under a spare name: a disk that has
// filled up in the meantime takes no new bytes, but it still takes a new name.
class HandOverFile {
public:
    explicit HandOverFile(const std::string& stem) : path_(stem + ".tmp"), spare_(stem + ".hld") {}

    base::Bytes Read(std::size_t size) const { return frontend::ReadRecord(path_, size); }

    void TakeAway() const {
        RemoveSpare();
        dos::rename(path_, spare_);
    }

    void GiveBack(base::ByteView record) const {
        try {
            dos::writeFile(path_, record);
        } catch (const dos::Error&) {
            dos::rename(spare_, path_);
        }
        RemoveSpare();
    }

private:
    void RemoveSpare() const {
        if (dos::isFile(spare_)) {
            dos::removeFile(spare_);
        }
    }

    std::string path_;
    std::string spare_;
};

HandOverFile HeaderFile(const std::string& workDirBS) { return HandOverFile(workDirBS + "data1"); }
HandOverFile SheetFile(const std::string& workDirBS) { return HandOverFile(workDirBS + "data2"); }

} // namespace

HandOver LoadRunSheetHandOver(const std::string& workDirBS) {
    const HandOverFile header = HeaderFile(workDirBS);
    const HandOverFile sheet = SheetFile(workDirBS);
    HandOver handOver{header.Read(SequenceHeaderSize), sheet.Read(RunSheetSize)};
    header.TakeAway();
    try {
        sheet.TakeAway();
    } catch (const dos::Error&) {
        header.GiveBack(handOver.SequenceHeader);
        throw;
    }
    return handOver;
}

void SaveRunSheetHandOver(const std::string& workDirBS, const HandOver& handOver) {
    HeaderFile(workDirBS).GiveBack(handOver.SequenceHeader);
    SheetFile(workDirBS).GiveBack(handOver.RunSheet);
}

} // namespace sequor
