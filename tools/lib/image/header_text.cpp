/*
 * Prints an image and its stored header as text, and edits a header by question and answer. The
 * dump functions only read: dmpImage shows the generic fields that every driver has, dumpQMXHeader
 * the fields as stored, and QMXdumpImage joins them. QMXchagImage sends each question through
 * Interview, which formats the present value into it, reads one line and changes the field only
 * for a usable answer. The changes stay in the header in memory; writing them to a file is left to
 * the caller.
 */
#include "tools/lib/image/header_text.h"

#include <array>
#include <utility>

#include "platform/base/text.h"
#include "tools/lib/support/command_line.h"
#include "tools/lib/support/format.h"

namespace tools {
namespace {

// Shown to the user as help and not used as a check: askNumber also accepts a format that is not
// listed here.
constexpr auto LegalFormats = std::to_array<std::pair<QMXFormat, std::string_view>>({
    {QMXIMG_RGBA8PIX, "character  r g b a"},
    {QMXIMG_6LHRUN, "6-byte run r g b a lo hi"},
    {QMXIMG_2RUN, "2-byte run (len<<9) | cmapentry"},
    {QMXIMG_2RUNMAP, "2-byte run (len<<9) | cmapentry and Maps "},
    {QMXIMG_COLORMAP, "color map "},
    {QMXIMG_TXRMAP, "texture map "},
    {QMXIMG_MIPMAP, "mip map "},
    {QMXIMG_ONEDRGBA8, "1D-rgba8 "},
    {QMXIMG_ONEDBYTE, "1D-byte "},
});

// Tells an answer without a number from an answer of 0, so that a stray word does not overwrite a
// field. After trimming, " -12" and "7x" pass, while "-", "+-3" and "x7" do not.
bool beginsWithNumber(std::string_view text) {
    text = base::trim(text);
    if (text.starts_with('-') || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return !text.empty() && base::isDigit(text.front());
}

// Each question shows the value that the field has.
struct Interview {
    dos::File& answers;
    dos::File& questions;

    std::string ask(std::string_view question) const {
        questions.write(question);
        // The question has to be visible before the program waits for its answer.
        questions.flush();
        // The end of the answers reads like an empty line, so the remaining questions are still
        // written but change nothing.
        return answers.readLine().value_or("");
    }

    void askText(std::string_view question, std::string& field) const {
        const std::string answer = ask(formatted(question, field));
        // An empty answer means keep, so a text cannot be cleared this way. A longer text is cut
        // to MaxTextLength.
        if (!answer.empty()) {
            field = answer.substr(0, QMXHeader::MaxTextLength);
        }
    }

    // Answers have 16 bits, also for the wider fields.
    template <typename Field> void askNumber(std::string_view question, Field& field) const {
        const std::string answer = ask(formatted(question, field));
        if (beginsWithNumber(answer)) {
            // The value wraps at 16 bits before it reaches the field: 40000 becomes -25536, and a
            // 32-bit field receives that same negative number.
            field = Field{static_cast<std::int16_t>(leadingInteger(answer))};
        }
    }
};

} // namespace

void dmpImage(const Image& image, dos::File& output) {
    output.write(formatted("\n\nImage '%s' is %s\n", image.fileName,
                           image.swapped ? "swapped" : "not swapped"));
    output.write(formatted("level      : %5d\n", image.level));
    output.write(formatted("resolution : %5d %5d\n", image.xres, image.yres));
    output.write(formatted("offset     : %5d %5d\n", image.xoff, image.yoff));
    output.write(formatted("format     : '%s'\n", imgFormatName(image.imgFormat)));
    output.write(formatted("title      : '%s'\n", image.title));
    output.write(formatted("date       : '%s'\n", image.date));
}

void dumpQMXHeader(const QMXHeader& header, dos::File& output) {
    output.write(
        formatted("\n    magic     %10lx   version   %10d\n", header.magic, header.version));
    output.write(formatted("\n    label     '%s'\n", header.label));
    output.write(formatted("    date      '%s'\n", header.date));
    output.write(
        formatted("\n    format    %10d  '%s'\n", header.format, QMXformatName(header.format)));
    output.write(formatted("\n    width     %10d   height    %10d\n", header.width, header.height));
    output.write(
        formatted("    xoffset   %10d   yoffset   %10d\n", header.xoffset, header.yoffset));
    // The cast makes a negative pointer value print as its 32 bits in hexadecimal.
    output.write(formatted("    cmaplen   %10ld   cmapptr   %10lx\n", header.cmaplen,
                           static_cast<std::uint32_t>(header.cmapptr)));
    output.write(formatted("    cmapname  '%s'\n\n", header.cmapname));
}

void QMXdumpImage(const QMXImage& image, dos::File& output) {
    dmpImage(image, output);
    dumpQMXHeader(image.header, output);
}

// Each question uses up one line of answers, whether or not the line is usable, so prepared
// answers must follow the order of the questions below. Magic, version and date are not asked for.
void QMXchagImage(QMXHeader& header, dos::File& answers, dos::File& questions) {
    const Interview interview{answers, questions};
    interview.askText("Enter label (end with CR)\n[ %s ]\n", header.label);
    interview.askNumber("Enter image X size [ %10d ]  ", header.width);
    interview.askNumber("Enter image Y size [ %10d ]  ", header.height);
    interview.askNumber("Enter X offset     [ %10d ]  ", header.xoffset);
    interview.askNumber("Enter Y offset     [ %10d ]  ", header.yoffset);
    questions.write("Legal formats \n");
    for (const auto& [code, description] : LegalFormats) {
        questions.write(formatted(" %2d %s\n", code, description));
    }
    interview.askNumber("Enter format       [ %10d ]  ", header.format);
    interview.askNumber("Enter cmaplen      [ %10d ]  ", header.cmaplen);
    interview.askNumber("Enter cmapptr      [ %10d ]  ", header.cmapptr);
    interview.askText("Enter cmapname     [ %s ]  ", header.cmapname);
}

} // namespace tools
