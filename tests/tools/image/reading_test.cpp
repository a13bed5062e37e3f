/*
 * These tests write small image files, open them through openImageFile, newImage or ImageReader,
 * and compare what comes back with the pixels, runs and messages expected. An open image is read
 * one line after another, so the order of the calls in a test is the order of the lines in its
 * file. A failed read of an Image shows in its return value, while opening through openImageFile,
 * and reading with ImageReader, ends with an exit code that exitCodeOf catches. messages() hands
 * over what has gathered since its last call, so every expected complaint has to be fetched before
 * the fixture's final check.
 */
#include <sys/stat.h>

#include "tests/tools/image/image_test.h"
#include "tools/lib/image/image_io.h"
#include "tools/lib/image/qmx_image.h"

namespace tools {
namespace {

using namespace image_fixtures;
using namespace testing_support;
using ::testing::ElementsAre;

class Reading : public ImageTest {
protected:
    // The file goes under the default name, so the next call overwrites the file of the image
    // before it.
    static Ref<Image> open(const ImageFile& file) { return openImageFile(put(file)); }

    // What opening has to say against the file.
    std::string refusal(const ImageFile& file) {
        EXPECT_EQ(exitCodeOf([&] { open(file); }), 10);
        return messages();
    }

    // An empty line stands for a failed read; it cannot be taken for a line of an image that has a
    // width.
    static Pixels nextPixels(Image& image) {
        Pixels line(image.xres);
        return image.fstrm2rgba8(line) ? line : Pixels();
    }

    // A line never needs more non-empty runs than it has pixels, so xres entries are enough. A
    // failed read counts as no runs.
    static Runs nextRuns(Image& image) {
        Runs line(image.xres);
        line.resize(image.fstrm2sbrun(line).value_or(0));
        return line;
    }
};

TEST_F(Reading, EveryStorageCodeGivesThePictureInEitherByteOrder) {
    for (const Order order : {Order::Standard, Order::Swapped}) {
        for (const int code : SampleCodes) {
            SCOPED_TRACE(code);
            // The map goes into a file of its own, in the same byte order, and every code is given
            // its name, whether it needs a map or not. The first line is then read as pixels and
            // the second as runs, so both ways are tried on each code.
            const auto image =
                open(sample(code, order).textAt(CMapNameOffset, put(sampleCMap(order), "map")));
            EXPECT_EQ(image->swapped, order == Order::Swapped);
            EXPECT_EQ(image->yres, 2);
            EXPECT_THAT(nextPixels(*image), ElementsAre(Red, Red, Blue));
            EXPECT_EQ(nextRuns(*image), (Runs{{Green, 1}, {Blue, 2}}));
        }
    }
}

TEST_F(Reading, ByteStandsForAllFourChannels) {
    const auto image = open(ImageFile(24, 3, 1).raw({9, 9, 200}));
    EXPECT_EQ(nextRuns(*image), (Runs{{{9, 9, 9, 9}, 2}, {{200, 200, 200, 200}, 1}}));
}

TEST_F(Reading, HeaderDescribesTheImageAndItsTextsStayInTheirFields) {
    // The texts fill their fields without a terminating zero, so one character of each gives way:
    // 128 become 127 and 26 become 25. A swapped file has the high byte first: 01 02 is 1 x 256 +
    // 2 = 258, and FF FE is -2.
    const auto image = open(sample(11, Order::Swapped)
                                .textAt(LabelOffset, std::string(128, 'L'))
                                .textAt(DateOffset, std::string(26, 'D'))
                                .textAt(178, "\x01\x02\xFF\xFE"));
    EXPECT_EQ(image->imgFormat, IMG_RGBA8RUN);
    EXPECT_EQ(image->title, std::string(127, 'L'));
    EXPECT_EQ(image->date, std::string(25, 'D'));
    EXPECT_EQ(image->xoff, 258);
    EXPECT_EQ(image->yoff, -2);
}

TEST_F(Reading, EmptyRunsAreSkippedAndLongOnesCutAtTheLinesEnd) {
    // The line is two pixels wide. Red takes one, Green is cut from 65535 to 1 and its rest is
    // dropped, so the second line begins at Blue, which is cut from 3 to 2.
    const auto image = open(ImageFile(11, 2, 2).runs(
        {{Blue, 0}, {Blue, 0}, {Blue, 0}, {Red, 1}, {Green, 65535}, {Blue, 3}}));
    EXPECT_EQ(nextRuns(*image), (Runs{{Red, 1}, {Green, 1}}));
    EXPECT_THAT(nextPixels(*image), ElementsAre(Blue, Blue));
}

TEST_F(Reading, StoredRunsAreMergedOnlyWithCompaction) {
    const auto image = open(ImageFile(11, 8, 2).runs({{Red, 3}, {Red, 5}, {Red, 3}, {Red, 5}}));
    EXPECT_EQ(nextRuns(*image), (Runs{{Red, 8}}));
    // The switch works between lines: the same stored 3 + 5 comes back as one run of 8 before it
    // and as two runs after it.
    image->compact = false;
    EXPECT_EQ(nextRuns(*image), (Runs{{Red, 3}, {Red, 5}}));
}

// A line of a thousand runs reaches the reader in several bufferfuls, and runs of one colour are
// merged across their edges; a run that passes the line's end is cut there, in any bufferful.
TEST_F(Reading, LongLineIsMergedAcrossBufferfuls) {
    constexpr int Width = 1000;
    const Runs merged = pairsInTurn(Width);
    Runs stored;
    for (const sbrun pair : merged) {
        // Each pair is stored as 1, 0 and 1 pixels, so the empty run in the middle must not keep
        // the two halves from being merged.
        stored.insert(stored.end(), {{pair.colour, 1}, {pair.colour, 0}, {pair.colour, 1}});
    }
    // Only one pixel of the last run belongs to the line. If the other eight were carried over,
    // the second line would start wrongly.
    stored.back().count = 9;
    const auto image = open(ImageFile(11, Width, 2).runs(stored).runs(stored));
    for (int line = 0; line < 2; ++line) {
        EXPECT_EQ(nextRuns(*image), merged) << "line " << line;
    }
}

TEST_F(Reading, TwoByteRunsComeOnlyFromIndexedImages) {
    std::vector<tbrun> line(3);
    EXPECT_EQ(open(sample(13, Order::Swapped))->fstrm2tbrun(line), 2U);
    // The count comes before the index: two pixels of entry 0, then one of entry 511. The third
    // element is left as it was.
    EXPECT_THAT(line, ElementsAre(tbrun{2, 0}, tbrun{1, 511}, tbrun{}));
    EXPECT_FALSE(open(sample(11))->fstrm2tbrun(line));
    EXPECT_EQ(messages(), "QMXfstrm2tbrun: Unsupported image format 'QMXIMG_6LHRUN'\n");
}

TEST_F(Reading, ShortFileFailsInTheLineThatItLacks) {
    // The second line has one pixel of its two. The first line is read outside exitCodeOf, because
    // it has to succeed.
    ImageReader reader(put(ImageFile(11, 2, 2).runs({{Red, 2}, {Blue, 1}})));
    Pixels line(2);
    reader.readPixels(line);
    EXPECT_EQ(exitCodeOf([&] { reader.readPixels(line); }), 13);
    EXPECT_EQ(messages(), "QMXfstrm2rgba8: Error in file read\n");
}

TEST_F(Reading, ColourMapIsAnImageOfOneEntryToALine) {
    // The header gives a size of 0 by 0, so the height of 2 comes from the number of entries.
    // After two lines the third read fails.
    const auto map = open(ImageFile(20, 0, 0).entries({Red, Green}));
    EXPECT_EQ(map->yres, 2);
    EXPECT_THAT(nextPixels(*map), ElementsAre(Red));
    EXPECT_EQ(nextRuns(*map), (Runs{{Green, 1}}));
    EXPECT_EQ(nextRuns(*map), Runs());
    EXPECT_EQ(messages(), "QMXfstrm2sbrun: Error in file read\n");

    const auto indexed = open(sample(13));
    // The map of an indexed image is chosen like a level, and the image then takes on the map's
    // size.
    ASSERT_TRUE(indexed->prepReadImage(QMXImage::CMapLevel));
    EXPECT_EQ(indexed->yres, 512);
    EXPECT_THAT(nextPixels(*indexed), ElementsAre(Red));
}

TEST_F(Reading, MipLevelsAreFoundThroughTheTableInAnyOrder) {
    const auto image = open(sample(22, Order::Swapped));
    // One line is read and dropped, so that the change of level starts from the middle of level 0.
    nextPixels(*image);
    ASSERT_TRUE(image->prepReadImage(1));
    EXPECT_THAT(nextPixels(*image), ElementsAre(Green));
    ASSERT_TRUE(image->prepReadImage(0));
    EXPECT_THAT(nextPixels(*image), ElementsAre(Red, Red, Blue));

    // The size is taken from the table: without an entry for level 0 the width is 0, though the
    // header says 3.
    EXPECT_EQ(open(ImageFile(22, 3, 2).mipTable(0, {}))->xres, 0);
}

TEST_F(Reading, LevelThatIsNotThereIsRefused) {
    // Code 22 holds levels 0 and 1, so 2 is the first number past its end.
    for (const auto& [code, level] : {std::pair{2, 1}, {11, -1}, {13, 1}, {22, 2}, {27, -1}}) {
        EXPECT_FALSE(open(sample(code))->prepReadImage(level));
        EXPECT_EQ(messages(),
                  "QMXprepReadImage: Illegal level selection (" + std::to_string(level) + ")\n");
    }
}

TEST_F(Reading, BadFileIsRefusedWithTheReason) {
    // The byte at offset 3 is the highest of the magic number in standard order, hence 0100e880.
    // The size messages give the height before the width.
    const std::vector<std::pair<ImageFile, std::string>> cases = {
        {sample(2).textAt(3, "\x01"), "QMXgetHeader: Error bad magic number 0100e880 - 0000e880"},
        {ImageFile(11, 0, 5), "QMXgetHeader: Error bad image size (5) (0)"},
        {ImageFile(2, 4, -1), "QMXgetHeader: Error bad image size (-1) (4)"},
        {ImageFile(3, 1, 1), "QMXopenImage: Unsupported image format 'UNKNOWN TYPE'"},
        {ImageFile(13, 1, 1), "QMXgetCMap: Error reading colormap"},
        {ImageFile(12, 1, 1), "QMXgetCMap: no colormap for file"},
        {ImageFile(22, 1, 1).word(1), "QMXgetMipTable: Error reading miptable"},
        {ImageFile(22, 1, 1).mipTable(16, {}), "QMXgetMipTable: Error reading miptable"},
    };
    for (const auto& [file, message] : cases) {
        EXPECT_EQ(refusal(file), message + "\n");
    }
    // This is one byte less than a header, so reading fails before the magic number is looked at.
    EXPECT_EQ(exitCodeOf([&] { openImageFile(put(base::Bytes(1023))); }), 10);
    EXPECT_EQ(messages(), "QMXgetHeader: Error reading header\n");
}

TEST_F(Reading, ColourMapNameHasToLeadToAColourMap) {
    const auto naming = [](const std::string& path) {
        return sample(12).textAt(CMapNameOffset, path);
    };
    EXPECT_EQ(refusal(naming(put(sample(11), "runs"))),
              "QMXgetCMap: error in colormap format 'QMXIMG_6LHRUN'\n");
    // The image names itself: refusal() stores it as in.6rn, which exists but is no colour map.
    EXPECT_EQ(refusal(naming("in.6rn")), "QMXgetCMap: error in colormap format 'QMXIMG_2RUN'\n");

    // Opening a FIFO for reading normally waits for a writer, and none comes here. It has to be
    // refused like a missing file, or the test would hang.
    ASSERT_EQ(mkfifo("pipe", S_IRWXU), 0);
    for (const std::string path : {"missing", "pipe"}) {
        EXPECT_EQ(refusal(naming(path)), "QMXopenImage: Error opening '" + path +
                                             "'\nQMXgetCMap: error opening colormap\n");
    }
}

TEST_F(Reading, PathOpenLooksInTheDirectoryOfASetting) {
    std::filesystem::create_directory("lib");
    setenv("PICTURES", "lib", 1);
    // The image is put only into lib, so the name alone does not lead to it. A failed pathOpen
    // returns false and does not end the program.
    put(sample(11), "lib/in.6rn");
    EXPECT_TRUE(newImage(ImageDriver::QMX)->pathOpen("PICTURES", "in.6rn", Access::Read));
    EXPECT_FALSE(newImage(ImageDriver::QMX)->pathOpen("PICTURES", "no.6rn", Access::Read));
    EXPECT_EQ(messages(), "QMXpathOpen: Error opening 'no.6rn'\n");
}

} // namespace
} // namespace tools
