/*
 * Checks the two text forms of an image header, the printed dump and the question-and-answer
 * editor, and the copying of headers between images. The editor reads its answers from a host file
 * and writes its prompts to the same output that the dump uses. The tests compare both that text
 * and the resulting header.
 */
#include "tests/tools/image/image_test.h"
#include "tools/lib/image/header_text.h"
#include "tools/lib/image/image_io.h"
#include "tools/lib/image/qmx_image.h"

namespace tools {
namespace {

using namespace image_fixtures;
using namespace testing_support;

class HeaderText : public ImageTest {
protected:
    // The header is passed by value, so the caller's copy stays as it was for comparison.
    QMXHeader edited(QMXHeader header, const std::string& answers) {
        writeHostFile("answers", answers);
        dos::File in = dos::File::open("answers");
        QMXchagImage(header, in, out);
        return header;
    }

    std::string printed() {
        // Text still held in the buffer would be missing when the file is read back by name.
        out.flush();
        return readHostText(Output);
    }

    dos::File out = dos::File::create(Output);
    QMXHeader old{.label = "old", .date = "today", .height = 2, .width = 3, .cmapname = "map"};
};

TEST_F(HeaderText, DumpShowsTheImageAndThenItsHeader) {
    const std::string path = put(sample(11, Order::Swapped)
                                     .textAt(LabelOffset, "Bars")
                                     .textAt(DateOffset, "today")
                                     .textAt(186, "\xFF\xFF\xFF\xFE"));
    openImageFile(path)->dumpImage(out);
    EXPECT_EQ(printed(), "\n\nImage '" + path + R"(' is swapped
level      :     0
resolution :     3     2
offset     :     0     0
format     : 'IMG_RGBA8RUN'
title      : 'Bars'
date       : 'today'

    magic           e880   version            2

    label     'Bars'
    date      'today'

    format            11  'QMXIMG_6LHRUN'

    width              3   height             2
    xoffset            0   yoffset            0
    cmaplen            0   cmapptr     fffffffe
    cmapname  ''

)");
}

TEST_F(HeaderText, EditorStoresEachAnswerInItsField) {
    const QMXHeader expected{.label = std::string(127, 'x'),
                             .date = "today",
                             .height = 480,
                             .width = 640,
                             .format = QMXFormat{99},
                             .xoffset = -5,
                             .yoffset = 6,
                             .cmaplen = -1,
                             .cmapptr = 8,
                             .cmapname = "new"};
    // The answers come in the order in which the editor asks, width before height and format after
    // the offsets. The label is cut from 130 to 127 characters, text after a number is ignored,
    // and 65535 wraps to -1 in cmaplen. The date is not asked for and stays.
    EXPECT_EQ(edited(old, std::string(130, 'x') + "\n640\n 480 lines\n-5\n+6\n99\n65535\n8\nnew\n"),
              expected);
    EXPECT_THAT(printed(), ::testing::StartsWith("Enter label (end with CR)\n[ old ]\n"
                                                 "Enter image X size [          3 ]  "));
    EXPECT_THAT(printed(), ::testing::HasSubstr("Legal formats \n  2 character  r g b a\n 11 6-b"));
}

// An empty line, a word and a lone sign all count as no answer, and so does the end of the input
// for the remaining fields.
TEST_F(HeaderText, EditorKeepsFieldsThatGetNoAnswer) { EXPECT_EQ(edited(old, "\nwide\n-\n"), old); }

TEST_F(HeaderText, CopyingAHeaderLeavesTheDate) {
    const auto source = newQMXImage();
    const auto destination = newQMXImage();
    source->header = old;
    copyQMXHeader(*source, *destination);
    // The destination's date was empty from the start, so the expected header must have none
    // either.
    old.date.clear();
    EXPECT_EQ(destination->header, old);
}

} // namespace
} // namespace tools
