// meldar as a program: its command line, its files and its exit codes.
#include <csignal>
#include <set>

#include "tests/support/pc.h"
#include "tests/tools/image/image_test.h"
#include "tools/lib/image/image_io.h"

namespace meldar {
namespace {

using namespace image_fixtures;
using namespace testing_support;
using ::testing::ElementsAre;

// Every error in the arguments themselves is followed by this text. A width that cannot be halved
// so often gives its message alone.
constexpr std::string_view Usage = "Usage:   meldar [options] inImgFile outImgFile\n"
                                   "options: [-e] [-f] [-H hfac] [-V vfac] [-t thrs] [-T title]\n";

// Every line is one red run, so halving without transparent edges changes nothing but the size,
// and the expected output is again a plain image.
ImageFile plain(int width, int height) {
    return ImageFile(11, width, height)
        .runs(Runs(height, {Red, static_cast<std::uint16_t>(width)}));
}

class MeldarInAShell : public ImageTest {
protected:
    // The whole error output is compared, so one message too many fails as surely as a missing
    // one.
    void expectEnd(const std::string& arguments, int exitCode, const std::string& errors) const {
        const auto result = sh("meldar " + arguments);
        EXPECT_EQ(result.exitCode, exitCode) << arguments;
        EXPECT_EQ(result.errors, errors) << arguments;
    }

    void expectSuccess(const std::string& arguments) const { expectEnd(arguments, 0, ""); }

    // The set sorts the names by character code, so capitals come first: TMP2.6rn stands before
    // in.6rn in the expected lists.
    static std::set<std::string> files() {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(".")) {
            names.insert(entry.path().filename());
        }
        return names;
    }
};

TEST_F(MeldarInAShell, HalvesAsOftenAsAskedAndLeavesNoTemporaries) {
    struct Case {
        std::string arguments;
        int width, height;
    };
    put(plain(20, 25));
    writeHostFile("options", "-H 1 # both ways\n-V 1");
    // Each halving rounds down: 25 lines give 12, and a width of 20 gives 10, 5 and 2. With -e one
    // is added first: (25 + 1) / 2 = 13, then 14 / 2 = 7. The number 65539 wraps round at 65536 to
    // 3, so 25 becomes 12, 6 and 3, and 2nd is read as 2. Options may also stand between and
    // behind the file names, or come from a file with comments.
    for (const Case& c : std::vector<Case>{{"-V 1 in.6rn out.6rn", 20, 12},
                                           {"in.6rn -e out.6rn -Vx 2", 20, 7},
                                           {"-H 3 in.6rn out.6rn", 2, 25},
                                           {"-V 65539 -H 2nd -t 99 in.6rn out.6rn", 5, 3},
                                           {"-@ options in.6rn out.6rn", 10, 12}}) {
        expectSuccess(c.arguments);
        const base::Bytes bytes = written();
        // The date cannot be foretold, so it is taken over from the output; all the other bytes
        // have to match.
        const ImageFile expected =
            plain(c.width, c.height)
                .textAt(LabelOffset, "Tessarine V3.21 -- meldar output")
                .textAt(DateOffset, base::ByteReader(bytes).seek(DateOffset).text(26));
        EXPECT_EQ(bytes, expected.bytes()) << c.arguments;
        EXPECT_THAT(files(), ElementsAre("in.6rn", "options", "out.6rn"));
    }
}

TEST_F(MeldarInAShell, OptionsReachTheOutput) {
    put(plain(2, 1));
    expectSuccess("-f -H 1 -T " + std::string(200, 't') + " in.6rn out.6rn");
    const auto image = tools::openImageFile(Output);
    EXPECT_EQ(image->title, std::string(127, 't'));
    EXPECT_THAT(image->date, ::testing::MatchesRegex("[A-Z].. .. ..:..:.. ...."));
    Pixels line(1);
    ASSERT_TRUE(image->fstrm2rgba8(line));
    // The single pixel left is both the first and the last, so -f takes the opacity of both
    // neighbours as 0: (0 + 2 x 255 + 0) / 4 = 127. The colours keep their values.
    EXPECT_THAT(line, ElementsAre(rgba8{250, 1, 2, 127}));
}

TEST_F(MeldarInAShell, WithoutHalvingsCopiesAnyFile) {
    put(base::Bytes{1, 2, 3});
    // The value is the letter l, which counts as 0. With no halvings the bytes are copied unread,
    // so the input need not be an image.
    expectSuccess("-V l -e in.6rn out.6rn");
    EXPECT_THAT(written(), ElementsAre(1, 2, 3));
    expectEnd("missing out.6rn", 10, "copyFile: Cannot open 'missing'\n");
}

TEST_F(MeldarInAShell, WrongCommandLineGivesTheUsageAndWritesNothing) {
    put(plain(7, 8));
    const std::string negative = "meldar: hfac and vfac cannot be negative\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"in.6rn", ""},
        {"in.6rn b c", ""},
        {"-x in.6rn b", "meldar: '-x' unknown option\n"},
        {"in.6rn b -H", "meldar: '-H' more values expected\n"},
        {"--help", "meldar\n\tTessarine V3.21 M5\n\n"},
        {"-V -1 in.6rn b", negative},
        {"-V 1 -H -1 in.6rn b", negative},
    };
    for (const auto& [arguments, message] : cases) {
        expectEnd(arguments, 90, message + std::string(Usage));
    }
    // A width of 7 gives 3, then 1, and a third halving would leave nothing.
    expectEnd("-V 1 -H 3 in.6rn b", 90, "meldar: a width of 7 cannot be halved 3 times\n");
    // An int usually has 32 bits, and C++ does not define a shift by that many, so this count has
    // to be refused without relying on one.
    expectEnd("-H 32 in.6rn b", 90, "meldar: a width of 7 cannot be halved 32 times\n");
    EXPECT_THAT(files(), ElementsAre("in.6rn"));
}

TEST_F(MeldarInAShell, EachFailureHasItsMessageAndCode) {
    const std::string shortRead = "QMXfstrm2sbrun: Error in file read\n";
    put(plain(4, 8));
    // Without -e the vertical pass needs three lines before it can put out its first, so two lines
    // fail at -1.
    put(plain(4, 2), "two");
    put(sample(22).padTo(2000), "mip");
    // Only the first of six lines is there. The horizontal pass counts down from 5, so the missing
    // second line is number 4.
    put(ImageFile(11, 4, 6).runs({{Red, 4}}), "short");
    // This file can be opened, but it has no level 0, so the failure is one of reading, 13, and
    // not of opening, 10.
    put(ImageFile(22, 1, 1).mipTable(-1, {}), "nolevel");
    expectEnd("-V 1 missing b", 10, "QMXopenImage: Error opening 'missing'\n");
    expectEnd("-V 1 in.6rn no/b", 11, "creatQMXImage: Error opening 'no/b'\n");
    expectEnd("-V 1 nolevel b", 13, "QMXprepReadImage: Illegal level selection (0)\n");
    expectEnd("-V 1 two b", 13, shortRead + "meldar: Error at scanline -1\n");
    expectEnd("-V 1 mip b", 13, "meldar: Error at scanline -1\n");
    expectEnd("-H 1 short b", 13, shortRead + "meldar: Error at scanline 4\n");
    // A directory stands where the temporary file should go, and a file cannot be renamed onto a
    // directory.
    std::filesystem::create_directory("TMP1.6rn");
    expectEnd("-V 2 in.6rn b", 17, "meldar: rename failed\n");
}

TEST_F(MeldarInAShell, FullDiskIsAFailureEvenInTheLastBuffer) {
    put(plain(4, 8));
    // The limit counts blocks of 512 bytes.
    const auto withRoomFor = [&](const std::string& blocks) {
        // Going over the limit normally kills the process with SIGXFSZ. The ignored signal is
        // inherited by meldar, whose write then fails with an error that it can report.
        return sh("trap '' XFSZ; ulimit -f " + blocks + "; meldar -V 1 in.6rn out.6rn");
    };
    // One block, 512 bytes, is less than the header.
    const auto inHeader = withRoomFor("1");
    EXPECT_EQ(inHeader.exitCode, 14);
    EXPECT_EQ(inHeader.errors, "QMXputHeader: Error writing header\n");
    // Two blocks hold the header's 1024 bytes and nothing more. The output has four lines of one
    // run each, 4 x 6 = 24 bytes, which stay in the buffer until the final flush and fail there.
    const auto inLines = withRoomFor("2");
    EXPECT_EQ(inLines.exitCode, 1);
    EXPECT_EQ(inLines.errors, "fileFlush: write error (24 bytes)\n");
}

TEST_F(MeldarInAShell, FinalHeaderThatCannotBeWrittenIsAFailure) {
    put(plain(4, 8));
    ASSERT_EQ(sh("mkfifo pipe").exitCode, 0);
    // A FIFO is written once it has a reader.
    const ShellResult result = sh("cat pipe >/dev/null & meldar -V 1 in.6rn pipe");
    EXPECT_EQ(result.exitCode, 14);
    EXPECT_EQ(result.errors, "QMXputHeader: Error seek\n");
}

// Red and blue in turn leave no runs to merge, so a halving, and a copy, is far larger than a pipe
// holds, and meldar is still writing when its reader leaves.
TEST_F(MeldarInAShell, EndsWhenTheReaderOfItsOutputLeaves) {
    Pixels lines;
    for (int i = 0; i < 500 * 200; ++i) {
        // The width is even, so every line starts with red and each column has one colour. The
        // vertical filter therefore leaves the pattern as it is.
        lines.push_back(i % 2 == 0 ? Red : Blue);
    }
    put(ImageFile(2, 500, 200).pixels(lines));
    for (const char* halvings : {"-V 1", "-V 0"}) {
        for (const std::string& line :
             intoReadersThatLeaveEarly("meldar " + std::string(halvings) + " in.6rn")) {
            const ShellResult result = sh(line);
            // A shell reports a command killed by a signal as 128 plus the signal's number.
            EXPECT_EQ(result.exitCode, 128 + SIGPIPE) << line;
            EXPECT_EQ(result.output.size(), 10) << line;
            EXPECT_EQ(result.errors, "") << line;
        }
    }
}

// The image comes through a pipe that holds far less than the first part, so the signal finds
// meldar inside its pass. The second part makes it read again, and is still short of the height.
TEST_F(MeldarInAShell, CtrlCEndsTheRunWithNineAndLeavesTheFilesAsTheyAre) {
    const Pixels lines(100 * 2000, Red);
    put(ImageFile(2, 100, 30'000).pixels(lines));
    // A shell without job control starts background commands with SIGINT ignored, so the 9 also
    // shows that meldar sets its own handling. $! is meldar's process, and wait passes on its exit
    // code.
    const ShellResult result = sh("mkfifo pipe; meldar -V 2 pipe out.6rn &\n"
                                  "{ cat in.6rn; kill -INT $!; cat in.6rn; } >pipe 2>/dev/null\n"
                                  "wait $!");
    EXPECT_EQ(result.exitCode, 9);
    EXPECT_EQ(result.errors, "");
    // The temporary file stays behind, and out.6rn has not come into being.
    EXPECT_THAT(files(), ElementsAre("TMP2.6rn", "in.6rn", "pipe"));
}

// cat ends once meldar reads, so the signal comes after meldar has taken over Ctrl-C.
TEST_F(MeldarInAShell, CtrlCEndsTheWaitForAReaderOfTheOutput) {
    put(plain(4, 8));
    const ShellResult result =
        sh("mkfifo pipe out; timeout 20 sh -c '"
           "meldar -V 1 pipe out & cat in.6rn >pipe; kill -INT $!; wait $!'");
    EXPECT_EQ(result.exitCode, 9);
    EXPECT_EQ(result.errors, "");
}

TEST_F(MeldarInAShell, WidestLineIsTheOneThatFitsABlock) {
    // A run takes six bytes, and a line may need one for each pixel: 10916 x 6 = 65496 fits into
    // 65500 bytes, and 10917 x 6 = 65502 does not.
    put(plain(10'916, 4));
    expectSuccess("-V 1 -H 1 in.6rn out.6rn");
    put(plain(10'917, 4));
    expectEnd("-V 1 in.6rn out.6rn", 1,
              "getLBytes: 65502 byte buffer exceeds 65500 byte maximum!\n");
}

TEST_F(MeldarInAShell, NeverDestroysAFileThatItWasGiven) {
    const ImageFile image = plain(8, 8);
    put(image);
    std::filesystem::create_symlink("in.6rn", "link");
    // The names differ, but the link leads to the input, so comparing the names would not be
    // enough.
    expectEnd("-V 1 in.6rn link", 11, "meldar: 'link' is both input and output\n");
    expectEnd("-V 2 in.6rn ./TMP1.6rn", 11, "meldar: './TMP1.6rn' is needed as a temporary file\n");
    EXPECT_EQ(readHostFile("in.6rn"), image.bytes());

    put(image, "TMP2.6rn");
    expectEnd("-V 1 -H 1 TMP2.6rn b", 11, "meldar: 'TMP2.6rn' is needed as a temporary file\n");
    // Halving in width alone is a single pass that needs no temporary file, so both names are free
    // to use.
    expectSuccess("-H 2 TMP2.6rn TMP1.6rn");
    EXPECT_EQ(readHostFile("TMP2.6rn"), image.bytes());
    EXPECT_THAT(files(), ElementsAre("TMP1.6rn", "TMP2.6rn", "in.6rn", "link"));
}

TEST(MeldarInTheSuite, TakesDosPaths) {
    Pc pc;
    dos::writeFile(R"(D:\AR\BIG.6RN)", plain(8, 8).bytes());
    dos::enterDirectory(R"(E:\WK)");
    // Temporary files go into the current directory, E:\WK, so an output called tmp1.6rn in D:\AR
    // is in nobody's way.
    EXPECT_EQ(pc.run("meldar", R"(-H 1 -V 1 d:\ar\big.6rn d:\ar\tmp1.6rn)"), 0);
    EXPECT_EQ(tools::ImageReader(R"(D:\AR\TMP1.6RN)").height(), 4);
    EXPECT_TRUE(dos::find("tmp?.6rn").empty());

    // Without a backslash after the colon the path starts from the current directory of drive E,
    // so this is the temporary file itself.
    EXPECT_EQ(pc.run("meldar", R"(-H 1 -V 1 d:\ar\big.6rn e:tmp1.6rn)"), 11);
    EXPECT_TRUE(pc.shows("meldar: 'e:tmp1.6rn' is needed as a temporary file"));
}

} // namespace
} // namespace meldar
