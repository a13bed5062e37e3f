// orrery against a plain copy of the same file, on models of float lists with normals.
#include <algorithm>
#include <limits>
#include <random>
#include <string>

#include "bench/measure.h"
#include "platform/dos/file.h"
#include "tests/support/host.h"
#include "tools/lib/geometry/packets.h"

namespace {

constexpr int ElementsPerVertex = 6;
constexpr std::size_t Megabyte = 1'000'000;

// Encodes one list of random elements and repeats it until the file has reached `size`, so the
// file may run over by part of a list. At 32,767 vertices a list holds 32,767 * 6 * 4 = 786,408
// bytes of floats, and 100 MB takes 128 of them.
void writeModel(const std::string& path, std::size_t size, int verticesPerList) {
    std::mt19937 random;
    std::uniform_real_distribution<float> coordinate(-1000, 1000);
    std::vector<float> elements(static_cast<std::size_t>(verticesPerList) * ElementsPerVertex);
    std::ranges::generate(elements, [&] { return coordinate(random); });
    const base::Bytes list =
        tools::encodePackets({vertListPacket(tools::floatVertList(ElementsPerVertex, elements))});

    dos::File file = dos::File::create(path);
    while (file.position() < size) {
        file.write(list);
    }
    file.close();
}

// Without what would add the same time to both sides of a ratio: starting the shell, and emptying
// the file of the run before.
bench::Cost costOf(const testing_support::TemporaryFolder& folder, const std::string& command) {
    // Infinity lets the first time win the minimum, while the peak starts at 0 for the maximum.
    bench::Cost best = {.seconds = std::numeric_limits<double>::infinity()};
    for (int run = 0; run < 7; ++run) {
        std::filesystem::remove(folder / "out.pl");
        const bench::Cost cost = bench::measure(folder.path(), command, 1);
        best = {std::min(best.seconds, cost.seconds),
                std::max(best.peakMegabytes, cost.peakMegabytes)};
    }
    // `:` does nothing, so its time is that of starting the shell.
    best.seconds -= bench::measure(folder.path(), ":").seconds;
    return best;
}

} // namespace

int main() {
    const testing_support::TemporaryFolder folder;
    const auto transform = [&](std::size_t megabytes, int verticesPerList) {
        writeModel(folder / "in.pl", megabytes * Megabyte, verticesPerList);
        return costOf(folder, "orrery -x 30 -t 1 2 3 in.pl out.pl");
    };

    // The amount of data stays at 100 MB while the number of packets changes: with 4 vertices a
    // list has just 96 bytes of floats, so the work per packet weighs most there.
    for (const int vertices : {4, 100, 32'767}) {
        const bench::Cost orrery = transform(100, vertices);
        // The copy reads the in.pl that the transform has just written, so the two lines can't
        // change places.
        const bench::Cost copy = costOf(folder, "dd bs=128k if=in.pl of=out.pl");
        bench::reportAtMost(tools::formatted("orrery, 100 MB in lists of %d, against dd", vertices),
                            orrery.seconds / copy.seconds, 3, "x");
    }

    const bench::Cost small = transform(100, 32'767);
    const bench::Cost large = transform(400, 32'767);
    // Four times the data may take five times as long, which leaves some room above linear growth.
    // The memory limit of 16 MB on the 400 MB file rules out holding the model whole.
    bench::reportAtMost("orrery, 400 MB against 100 MB", large.seconds / small.seconds, 5, "x");
    bench::reportAtMost("orrery, peak memory on 400 MB", large.peakMegabytes, 16, "MB");
}
