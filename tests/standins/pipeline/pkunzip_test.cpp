/*
 * Runs pkunzip.exe on a new PC in each test, then checks its exit word, the screen and the files
 * in the destination. Archives come from the diskette in A: or from makeArchive, which has libzip
 * write to the host file behind a DOS path. namesIn lists what a pattern finds, so a file too many
 * fails a test as surely as one too few.
 */
#include <gmock/gmock.h>
#include <zip.h>

#include "standins/pipeline/render/texture.h"
#include "tests/support/pc.h"

namespace standins {
namespace {

using testing::ElementsAre;
using testing_support::Pc;

std::vector<std::string> namesIn(std::string_view pattern) {
    std::vector<std::string> names;
    for (const dos::Entry& entry : dos::find(pattern)) {
        names.push_back(entry.name);
    }
    return names;
}

// Each member holds "contents", uncompressed.
void makeArchive(std::string_view path, std::initializer_list<const char*> members) {
    zip_t* const archive = zip_open(dos::hostPath(path).c_str(), ZIP_CREATE, nullptr);
    for (const char* const name : members) {
        const auto index =
            zip_file_add(archive, name, zip_source_buffer(archive, "contents", 8, 0), 0);
        // Stored as they are, the bytes of "contents" can be found in the archive and altered by
        // the last test.
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

TEST(Pkunzip, InstallsOneMapFromTheSampleDiskette) {
    Pc pc;
    EXPECT_EQ(pc.run("pkunzip.exe", "-+ A:\\txr_1 d:\\ar txr*.2"), 0);

    EXPECT_THAT(namesIn("d:\\ar\\txr*.*"), ElementsAre("TXRDAT.2", "TXRMAP.2"));
    dos::setCurrentDrive('E');
    EXPECT_NO_THROW(loadTexture(2));
}

TEST(Pkunzip, PutsEveryMemberIntoTheDestinationItself) {
    Pc pc;
    dos::makeDirectory("d:\\ar\\in");
    makeArchive("b:\\evil.zip",
                {"../a.7", "..\\..\\b.7", "/c.7", "c:d.7", "sub/e.7", "sub/", ".."});

    EXPECT_EQ(pc.run("pkunzip.exe", "b:\\evil d:\\ar\\in *.*"), 0);

    // Of each name the part after its last slash, backslash or colon counts; "sub/" and ".." leave
    // nothing to write.
    EXPECT_THAT(namesIn("d:\\ar\\in\\*.*"), ElementsAre("A.7", "B.7", "C.7", "D.7", "E.7"));
}

TEST(Pkunzip, FailsWithoutReplacingAnything) {
    Pc pc;
    dos::writeFile("d:\\ar\\a.7", "old");
    dos::writeFile("b:\\text.zip", "no archive");
    makeArchive("b:\\damaged.zip", {"a.7"});
    std::string bytes = dos::readTextFile("b:\\damaged.zip");
    // The data changes and the recorded CRC does not, so the archive still opens and fails when
    // a.7 is checked.
    bytes[bytes.find("contents")] = 'k';
    dos::writeFile("b:\\damaged.zip", bytes);

    for (const auto& [archive, message] :
         {std::pair<std::string, std::string>{"b:\\damaged", "CRC"},
          {"b:\\text", "is no zip archive"},
          {"b:\\missing", "File not found"},
          {"a:\\txr_1", "holds no *.7"}}) {
        EXPECT_EQ(pc.run("pkunzip.exe", archive + " d:\\ar *.7"), 1);
        EXPECT_TRUE(pc.shows(message));
        EXPECT_EQ(dos::readTextFile("d:\\ar\\a.7"), "old");
    }
}

} // namespace
} // namespace standins
