// What small reads and writes cost through dos::File. The tools move files in pieces of a line or
// a packet; the host's own calls at that size take several times as long as large ones.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "bench/measure.h"
#include "platform/dos/file.h"
#include "tests/support/host.h"

namespace {

using testing_support::TemporaryFolder;

constexpr std::size_t FileBytes = std::size_t{64} << 20;
constexpr std::size_t SmallPiece = 1536;
constexpr std::size_t LargePiece = std::size_t{128} << 10;

// Host calls of that size, with no buffer between.
void copyDirectly(const std::string& from, const std::string& to, std::size_t piece) {
    const int source = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    const int target = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    base::Bytes bytes(piece);
    for (ssize_t count = 0; (count = read(source, bytes.data(), piece)) > 0;) {
        if (write(target, bytes.data(), count) != count) {
            throw std::runtime_error("cannot write " + to);
        }
    }
    close(source);
    close(target);
}

void copyThroughFiles(const std::string& from, const std::string& to, std::size_t piece) {
    dos::File source = dos::File::open(from);
    dos::File target = dos::File::create(to);
    base::Bytes bytes(piece);
    while (const std::size_t count = source.read(bytes)) {
        target.write(base::ByteView(bytes).first(count));
    }
    target.close();
}

double secondsFor(const TemporaryFolder& folder, auto copy, std::size_t piece) {
    return bench::bestSeconds([&] { copy(folder / "source", folder / "copy", piece); });
}

} // namespace

int main() {
    const TemporaryFolder folder;
    testing_support::writeHostFile(folder / "source", base::Bytes(FileBytes, 0x5A));
    const double direct =
        secondsFor(folder, copyDirectly, SmallPiece) / secondsFor(folder, copyDirectly, LargePiece);
    const double gathered = secondsFor(folder, copyThroughFiles, SmallPiece) /
                            secondsFor(folder, copyThroughFiles, LargePiece);
    std::printf("%-68s %8.3f\n", "copying 64 MB in 1.5 KB host calls, against 128 KB ones", direct);
    bench::reportAtMost("the same through dos::File", gathered, 1.5, "x");
}
