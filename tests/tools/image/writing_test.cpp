/*
 * These tests write images and compare the resulting file, mostly byte for byte, with one that the
 * fixtures build. An image is created with its size and byte order, its level is prepared, its
 * lines are put, and closing it or dropping the last reference completes the file, which is read
 * only then. The later tests cover ImageWriter, which puts its file in place at the end, and the
 * raw driver, which stores pixels without a header.
 */
#include "tests/tools/image/image_test.h"
#include "tools/lib/image/image_io.h"
#include "tools/lib/image/qmx_image.h"

namespace tools {
namespace {

using namespace image_fixtures;
using namespace testing_support;
using ::testing::ElementsAre;

class Writing : public ImageTest {
protected:
    // Without a title or a date, so that the file equals one of the fixtures.
    static Ref<QMXImage> create(ImgFormat format, Order order = Order::Standard,
                                std::int16_t width = 3) {
        Ref<QMXImage> image = newQMXImage();
        image->date.clear();
        // Size and byte order are set before creatImage, since the header keeps the size that the
        // image had then.
        image->xres = width;
        image->yres = 2;
        image->swapped = order == Order::Swapped;
        EXPECT_TRUE(image->creatImage(Output, Creation::InPlace, format));
        EXPECT_TRUE(image->prepWriteImage(0));
        return image;
    }

    // The runs are taken by value because sbrun2fstrm merges them in place and shortens the span
    // that it is given.
    static bool putRuns(Image& image, Runs runs) {
        std::span<sbrun> line = runs;
        return image.sbrun2fstrm(line);
    }
};

TEST_F(Writing, PixelsAndRunsAreStoredInTheFilesCode) {
    for (const auto& [format, code] : {std::pair{IMG_RGBA8PIX, 2}, {IMG_RGBA8RUN, 11}}) {
        for (const Order order : {Order::Standard, Order::Swapped}) {
            const auto image = create(format, order);
            EXPECT_TRUE(image->rgba82fstrm(Pixels{Red, Red, Blue}));
            // The two single blue pixels have to become one run of 2 in code 11, and two plain
            // pixels in code 2.
            EXPECT_TRUE(putRuns(*image, {{Green, 1}, {Blue, 1}, {Blue, 1}}));
            EXPECT_TRUE(image->closeImage());
            EXPECT_EQ(written(), sample(code, order).bytes());
        }
    }
}

// A line of a thousand runs leaves the writer in several bufferfuls, merged into runs of two
// across their edges, and the caller's runs are merged in place as well.
TEST_F(Writing, LongLineIsMergedAcrossBufferfuls) {
    constexpr int Width = 1000;
    const Runs merged = pairsInTurn(Width);
    Pixels pixels;
    for (const sbrun pair : merged) {
        // Each of the 500 pairs becomes two pixels, which makes the full 1000 of the line.
        pixels.insert(pixels.end(), {pair.colour, pair.colour});
    }
    const auto image = create(IMG_RGBA8RUN, Order::Standard, Width);
    EXPECT_TRUE(image->rgba82fstrm(pixels));
    // The same line again as 1000 runs of one pixel. Afterwards the span covers only the 500
    // merged runs.
    Runs single(pixels.size());
    std::ranges::transform(pixels, single.begin(), [](rgba8 pixel) { return sbrun{pixel, 1}; });
    std::span<sbrun> line = single;
    EXPECT_TRUE(image->sbrun2fstrm(line));
    EXPECT_EQ(Runs(line.begin(), line.end()), merged);
    EXPECT_TRUE(image->closeImage());
    EXPECT_EQ(written(), ImageFile(11, Width, 2).runs(merged).runs(merged).bytes());
}

TEST_F(Writing, DestructionCompletesAnIndexedImageWithItsColourMap) {
    for (const Order order : {Order::Standard, Order::Swapped}) {
        auto image = create(IMG_INDEXRUNMAP, order);
        // One call may hold several lines: 2 + 1 and 1 + 2 pixels make two lines of three.
        EXPECT_TRUE(image->tbrun2fstrm(std::vector<tbrun>{{2, 0}, {1, 511}, {1, 7}, {2, 511}}));
        // The entries are set after the lines are put, so the map must not be stored before the
        // image is completed.
        image->cmap[0] = Red;
        image->cmap[7] = Green;
        image->cmap[511] = Blue;
        // This is the only reference, so the image is destroyed here and has to finish its file
        // without closeImage.
        image = nullptr;
        EXPECT_EQ(written(), sample(13, order).bytes());
    }
}

TEST_F(Writing, MipLevelsFollowEachOtherAndTheHeaderKeepsTheFirstSize) {
    for (const Order order : {Order::Standard, Order::Swapped}) {
        const auto image = create(IMG_MIPMAP, order);
        EXPECT_TRUE(image->rgba82fstrm(SamplePicture));
        // The new size belongs to level 1 and has to be set before that level is prepared.
        image->xres = image->yres = 1;
        // Level 1 has not been prepared yet, so 2 would leave a gap. The refusal must not spoil
        // the image, which goes on with level 1.
        EXPECT_FALSE(image->prepWriteImage(2));
        EXPECT_EQ(messages(), "QMXprepWriteImage: Illegal level selection (2)\n");
        EXPECT_TRUE(image->prepWriteImage(1));
        EXPECT_TRUE(image->rgba82fstrm(Pixels{Green}));
        EXPECT_TRUE(image->closeImage());
        EXPECT_EQ(written(), sample(22, order).bytes());
    }
}

TEST_F(Writing, LinesOfAColourMapGoBehindItsBlockAsEntries) {
    const auto image = create(IMG_COLORMAP, Order::Swapped);
    EXPECT_TRUE(image->rgba82fstrm(Pixels{Red}));
    EXPECT_TRUE(putRuns(*image, {{Blue, 2}}));
    EXPECT_TRUE(image->closeImage());
    ImageFile expected(20, 3, 2, Order::Swapped);
    // The entries begin at byte 3072, one for each pixel that was put: Red from the line of pixels
    // and Blue twice from the run. The lines are shorter than the width of 3.
    expected.textAt(185, "\x02").padTo(3072).entries({Red, Blue, Blue});
    EXPECT_EQ(written(), expected.bytes());
}

TEST_F(Writing, WhatAFormatCannotHoldIsRefused) {
    EXPECT_FALSE(create(IMG_1DBYTE)->rgba82fstrm(SamplePicture));
    EXPECT_FALSE(create(IMG_INDEXPIX)->rgba82fstrm(SamplePicture));
    EXPECT_FALSE(putRuns(*create(IMG_MIPMAP), {{Red, 3}}));
    EXPECT_FALSE(create(IMG_RGBA8RUN)->tbrun2fstrm(std::vector<tbrun>{{3, 0}}));
    // An index up to 511 takes nine of the sixteen bits, which leaves seven for the count, so 127
    // is the longest run. The format is right here, hence the different message.
    EXPECT_FALSE(create(IMG_INDEXRUN)->tbrun2fstrm(std::vector<tbrun>{{128, 0}}));
    EXPECT_EQ(messages(), "QMXrgba82fstrm: Unsupported image format 'QMXIMG_ONEDBYTE'\n"
                          "QMXrgba82fstrm: Unsupported image format 'QMXIMG_UNDEFINED'\n"
                          "QMXsbrun2fstrm: Unsupported image format 'QMXIMG_MIPMAP'\n"
                          "QMXtbrun2fstrm: Unsupported image format 'QMXIMG_6LHRUN'\n"
                          "QMXtbrun2fstrm: Error in file write\n");
}

TEST_F(Writing, ImageWriterReplacesTheOldFileOnlyWhenItFinishes) {
    const NewImage description{.program = "canvasr", .width = 3, .height = 2};
    const Pixels line = {Red, Red, Blue};
    put(sample(2), "out.6rn");
    // The temporary writer is destroyed after one line of two and without finish(), so the old
    // file has to stay.
    ImageWriter(Output, description).writePixels(line);
    EXPECT_EQ(written(), sample(2).bytes());

    ImageWriter writer(Output, description);
    writer.writePixels(line);
    writer.writePixels(line);
    writer.finish();
    EXPECT_EQ(openImageFile(Output)->title, "Tessarine V3.21 -- canvasr output");
    ImageReader reader(Output);
    Pixels buffer(3);
    for (int y = 0; y < 2; ++y) {
        reader.readPixels(buffer);
        EXPECT_EQ(buffer, line);
    }
}

TEST_F(Writing, ImageWriterRefusesASizeThatNoReaderWouldTake) {
    EXPECT_EQ(exitCodeOf([&] { ImageWriter(Output, {.width = 0, .height = 1}).finish(); }), 11);
    // The largest signed 16-bit number is 32767; 32768 would come back as a negative height, which
    // reading refuses.
    EXPECT_EQ(exitCodeOf([&] { ImageWriter(Output, {.width = 1, .height = 32768}).finish(); }), 11);
    EXPECT_EQ(messages(), "ImageWriter: Error bad image size (1) (0)\n"
                          "ImageWriter: Error bad image size (32768) (1)\n");
}

TEST_F(Writing, RawDriverKeepsBarePixels) {
    const auto writer = newImage(ImageDriver::PIX);
    ASSERT_TRUE(writer->creatImage(Output, Creation::InPlace, IMG_RGBA8PIX));
    ASSERT_TRUE(writer->prepWriteImage(0));
    EXPECT_TRUE(writer->rgba82fstrm(Pixels{Red}) && putRuns(*writer, {{Blue, 2}}));
    EXPECT_TRUE(writer->closeImage());
    // There is no header, just three pixels of four bytes, with the run written out as two pixels.
    EXPECT_THAT(written(), ElementsAre(250, 1, 2, 255, 5, 6, 230, 7, 5, 6, 230, 7));

    const auto reader = newImage(ImageDriver::PIX);
    // Level 5 is accepted, as this driver does not check the number.
    ASSERT_TRUE(reader->openImage(Output, Access::Read) && reader->prepReadImage(5));
    Runs runs(3);
    // The two blue pixels come back as one run, so there are two runs. This uses up the file, and
    // the next read fails.
    EXPECT_EQ(reader->fstrm2sbrun(runs), 2U);
    EXPECT_EQ(runs[1], (sbrun{Blue, 2}));
    Pixels pixels(1);
    EXPECT_FALSE(reader->fstrm2rgba8(pixels));
    // A function that this driver lacks returns 0 with a message, not an empty result.
    EXPECT_EQ(reader->fstrm2tbrun({}), 0U);
    EXPECT_EQ(messages(),
              "PIXfstrm2rgba8: Error in file read\nImageNullRtn: Function not defined\n");
}

} // namespace
} // namespace tools
