/*
 * Checks buffered files and the replacing of whole files. The random test does the same reads,
 * writes and seeks on a File and on a ByteWriter in memory, and compares them after each step. The
 * others provoke a full device or disk, leave a replacement uncommitted, and write through a link
 * and to NUL, then look at what the host holds.
 */
#include <gtest/gtest.h>

#include <random>

#include "tests/platform/failure.h"
#include "tests/support/pc.h"

namespace {

using namespace testing_support;

// Sizes on both sides of the buffer's, so that every path between it and the host is taken.
TEST(File, BehavesLikeAnArrayUnderAnyMixOfReadsWritesAndSeeks) {
    const TemporaryFolder folder;
    dos::File file = dos::File::create(folder / "file");
    base::ByteWriter model;
    // The fixed seed makes a failing step come back on the next run.
    std::mt19937 random(1);
    for (int step = 0; step < 600; ++step) {
        base::Bytes bytes(random() % (random() % 4 == 0 ? 200'000 : 2'000));
        // Looks into the model's own bytes, so it holds only until the put below, which may move
        // them.
        const base::ByteView rest = base::ByteView(model.bytes()).subspan(model.position());
        switch (random() % 3) {
        case 0:
            std::ranges::generate(bytes, [&] { return random(); });
            file.write(bytes);
            model.put(bytes);
            break;
        case 1: {
            // A read near the end gives only what is left: with 500 bytes remaining, a request for
            // 1,500 returns 500.
            const base::ByteView expected = rest.first(std::min(bytes.size(), rest.size()));
            bytes.resize(file.read(bytes));
            ASSERT_TRUE(std::ranges::equal(bytes, expected)) << "step " << step;
            model.seek(model.position() + bytes.size());
            break;
        }
        default:
            // Seeks only go back, and stop at 0, so the position stays within the data and later
            // writes overwrite the middle of the file.
            model.seek(model.position() - std::min(bytes.size(), model.position()));
            file.seek(model.position());
        }
        ASSERT_EQ(file.position(), model.position());
    }
    file.close();
    EXPECT_TRUE(dos::readFile(folder / "file") == model.bytes());
}

TEST(File, ReportsAFailedWriteAtTheLatestWhenClosed) {
    dos::File file = dos::File::create("/dev/full");
    // The text fits in the buffer, so the device's refusal first shows when close hands it over.
    file.write("a few bytes");
    EXPECT_EQ(failureOf([&] { file.close(); }), dos::Code::DiskFull);
}

TEST(Replacement, LeavesOnlyTheOldFileUnlessCommitted) {
    Pc pc;
    dos::makeDirectory("sub");
    dos::writeFile("sub/file", "old");
    {
        dos::Replacement abandoned("sub/file");
        abandoned.file().write("new");
        // The new text has reached the host by now, yet leaving the block without a commit must
        // drop it.
        abandoned.file().flush();
    }
    pc.fillDisk(2);
    pc.start([] { dos::writeFile("sub/file", "too long"); });
    // The write runs as a program on the PC, and its error comes out of finish.
    EXPECT_EQ(failureOf([&] { pc.finish(); }), dos::Code::DiskFull);

    EXPECT_EQ(dos::readTextFile("sub/file"), "old");
    // One entry in the folder means that neither attempt left a temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dos::hostPath("sub")), {}), 1);
}

TEST(Replacement, WritesThroughLinksAndToDevices) {
    const Pc pc;
    writeHostFile(pc.home() / "elsewhere", "old");
    std::filesystem::create_symlink(pc.home() / "elsewhere", dos::hostPath("link"));
    dos::writeFile("link", "new");
    EXPECT_EQ(readHostText(pc.home() / "elsewhere"), "new");

    dos::writeFile("NUL", "lost");
    EXPECT_FALSE(dos::isFile("nul"));
}

} // namespace
