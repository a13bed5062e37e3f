/*
 * Drives the dos:: directory, search and file calls against a host folder that serves as drive F,
 * and compares DOS names with the host's own. The fixture builds a PC and an empty folder for each
 * test, so files and current directories don't carry over. Failing calls go through failureOf,
 * which turns the thrown error into a code to compare.
 */
#include <gmock/gmock.h>

#include "tests/platform/failure.h"
#include "tests/support/pc.h"

namespace {

using namespace testing_support;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

// With an empty drive F.
class Directories : public ::testing::Test {
protected:
    Directories() { fs::create_directory(drive); }

    static std::vector<std::string> names(std::string_view pattern,
                                          dos::Search search = dos::Search::Files) {
        std::vector<std::string> result;
        for (const dos::Entry& entry : dos::find(pattern, search)) {
            result.push_back(entry.name);
        }
        return result;
    }

    Pc pc;
    // Must stay below pc: members are built in order of declaration, and this one asks pc for its
    // home.
    fs::path drive = pc.home() / "f";
};

TEST_F(Directories, NamesMatchInAnyCaseAndNewOnesAreLowerCase) {
    fs::create_directory(drive / "MiXed");
    writeHostFile(drive / "MiXed/OLD.Txt", "old");
    EXPECT_EQ(dos::readTextFile("f:/mixed/old.TXT"), "old");

    dos::writeFile(R"(F:\MIXED\old.txt)", "replaced");
    dos::writeFile(R"(F:\MIXED\A_Rather_Long.NAME)", "new");
    EXPECT_EQ(readHostText(drive / "MiXed/OLD.Txt"), "replaced");
    EXPECT_EQ(readHostText(drive / "MiXed/a_rather_long.name"), "new");
}

TEST_F(Directories, NoPathLeavesItsDrive) {
    // A step up from the root stays at the root: in f:/./a/../../x the first .. leaves a and the
    // second has no effect. A doubled separator counts as one, and a dot at the end is dropped.
    for (const char* path : {R"(f:\..\..\x)", "f:../../../x", "f:/./a/../../x", R"(f:\\x.)"}) {
        EXPECT_EQ(dos::hostPath(path), drive / "x") << path;
    }
}

TEST_F(Directories, FailuresHaveTheirDosCodes) {
    dos::makeDirectory("f:sub");
    using enum dos::Code;
    // Only a missing last part is FileNotFound. A missing folder, an unknown drive and a character
    // that no name may hold are PathNotFound, and a directory opened as a file is AccessDenied.
    const std::vector<std::pair<std::string, dos::Code>> cases{
        {"f:missing", FileNotFound}, {"f:no/file", PathNotFound}, {"q:file", PathNotFound},
        {"f:a>b", PathNotFound},     {"f:*.*", PathNotFound},     {"f:sub", AccessDenied}};
    for (const auto& each : cases) {
        EXPECT_EQ(failureOf([&] { dos::File::open(each.first); }), each.second) << each.first;
    }
    EXPECT_EQ(failureOf([] { dos::enterDirectory("q:\\"); }), InvalidDrive);
    EXPECT_EQ(failureOf([] { dos::enterDirectory("f:missing"); }), PathNotFound);
    EXPECT_EQ(failureOf([] { dos::makeDirectory("f:SUB"); }), AccessDenied);
    EXPECT_EQ(dos::currentDirectory(), R"(C:\TALO)");
}

TEST_F(Directories, EachDriveKeepsItsOwn) {
    dos::makeDirectory("f:sub");
    // Sets the directory of F but leaves C current; enterDirectory below also switches the drive.
    dos::changeDirectory("f:sub");
    EXPECT_EQ(dos::currentDirectory(), R"(C:\TALO)");
    EXPECT_EQ(dos::fullPath("f:x"), R"(F:\SUB\X)");
    dos::enterDirectory("f:..");
    EXPECT_EQ(dos::currentDirectory(), R"(F:\)");
    EXPECT_EQ(dos::currentDirectory('c'), R"(C:\TALO)");
}

TEST_F(Directories, SearchesUseDosWildcardsAndReportOnlyDosNames) {
    // The first two differ only in case, so a search gives them as one AB.6RN. The names with > or
    // a blank are left out of the results.
    for (const char* name :
         {"ab.6rn", "AB.6RN", "A.6rn", "abc.pl", "abc", "a>b.6rn", "my picture.6rn", ".label"}) {
        writeHostFile(drive / name, "DISK 10\n");
    }
    dos::makeDirectory("f:dir.6rn");
    EXPECT_THAT(names("f:*.6RN"), ElementsAre("A.6RN", "AB.6RN"));
    // A ? at the end of a name may stand for nothing, so A matches as well as AB, but ABC is too
    // long.
    EXPECT_THAT(names("f:a?.*"), ElementsAre("A.6RN", "AB.6RN"));
    // What follows * within a part is ignored, and .* also accepts a name without extension. A
    // pattern without a dot, as in the next search, accepts only such names.
    EXPECT_THAT(names("f:abc*ignored.*"), ElementsAre("ABC", "ABC.PL"));
    EXPECT_THAT(names("f:*"), ElementsAre("ABC"));
    EXPECT_THAT(names("f:dir.6rn"), IsEmpty());
    EXPECT_THAT(names("f:d*.*", dos::Search::FilesAndDirectories), ElementsAre("DIR.6RN"));
    EXPECT_THAT(names("f:no/*.*"), IsEmpty());
    EXPECT_EQ(dos::volumeLabel('F'), "DISK 10");
}

TEST_F(Directories, RenamingNeverOverwrites) {
    dos::writeFile("f:a", "first");
    dos::writeFile("f:b", "second");
    EXPECT_EQ(failureOf([] { dos::rename("f:a", "f:B"); }), dos::Code::AccessDenied);
    dos::removeFile("f:b");
    dos::rename("f:a", "f:B");
    EXPECT_EQ(readHostText(drive / "b"), "first");
    EXPECT_FALSE(dos::isFile("f:a"));
}

TEST_F(Directories, OnlyDrivesThatExistHaveFreeSpace) {
    EXPECT_GT(dos::freeBytes('f').value_or(0), 0U);
    EXPECT_EQ(dos::freeBytes('q'), std::nullopt);
}

} // namespace
