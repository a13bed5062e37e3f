/*
 * Runs hand-made and tool-made images through the conversions between Targa and 6RN and compares
 * the outcome byte for byte. Convert writes the input to one file in a temporary folder, calls the
 * conversion chosen by To, and reads the output file back, so a test sees what is left on disk
 * even when a conversion was abandoned. Refusals reach the tests as exceptions that pass straight
 * through Convert. Several tests also shrink the extended memory through an environment variable,
 * which has to be set before the conversion it is meant for.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "apps/ferrow/core/conversion.h"
#include "apps/ferrow/core/staging.h"
#include "platform/dos/program.h"
#include "tests/apps/ferrow/images.h"
#include "tests/support/host.h"

namespace ferrow {
namespace {

using base::Bytes;
using fixtures::Image6rn;
using fixtures::Targa;
using testing_support::readHostFile;
using testing_support::writeHostFile;

enum class To : std::uint8_t { Pixels, Runs, Targa24, Targa32 };

class Conversion : public ::testing::Test {
protected:
    // The default watcher lets a conversion run to its end. With a smaller limit the conversion
    // stops early, and the bytes returned are then whatever the output file held before.
    Bytes Convert(const Bytes& input, To to, fixtures::LineLimit watcher = fixtures::LineLimit()) {
        const std::string in = folder / "in";
        writeHostFile(in, input);
        switch (to) {
        case To::Pixels: ConvertTgaUnencoded(in, out, watcher); break;
        case To::Runs: ConvertTgaEncoded(in, out, watcher); break;
        case To::Targa24: ConvertToTga(in, out, TargaDepth::Bits24, watcher); break;
        case To::Targa32: ConvertToTga(in, out, TargaDepth::Bits32, watcher); break;
        }
        return readHostFile(out);
    }

    // What a shell line leaves in the file "result".
    Bytes ResultOf(const std::string& line) {
        const auto result = testing_support::shell(folder.path(), line);
        EXPECT_EQ(result.exitCode, 0) << line << ": " << result.errors;
        return readHostFile(folder / "result");
    }

    static void SetExtendedMemory(int kilobytes) {
        setenv("TALO_XMS_KB", std::to_string(kilobytes).c_str(), 1);
    }

    // The folder has to be declared before `out`, whose initialiser uses it.
    testing_support::SavedEnvironment environment;
    testing_support::TemporaryFolder folder;
    std::string out = folder / "out";
};

TEST_F(Conversion, GivesTheBytesOfTheOtherFormat) {
    // A run is four bytes of red, green, blue and alpha, then a 16-bit count with its low byte
    // first. The top line is one run of 3 pixels, the bottom line a run of 1 and a run of 2.
    // Without a descriptor bit for the order, a Targa starts with the bottom line, so 3, 2, 1
    // comes first in the expected file.
    const Bytes twoLinesOfRuns =
        Image6rn(11, 3, 2, {10, 20, 30, 128, 3, 0, /**/ 1, 2, 3, 4, 1, 0, 5, 6, 7, 8, 2, 0});
    // One byte more than 2 lines of 1 pixel need. Spare bytes behind plain pixels do no harm,
    // whereas a spare run behind encoded lines is refused as damage in a later test.
    const Bytes twoLinesOfPixels = Image6rn(2, 1, 2, {1, 2, 3, 4, 5, 6, 7, 8, /* not used */ 26});
    struct Case {
        const char* What;
        Bytes Input;
        To Target;
        Bytes Expected;
    };
    const std::vector<Case> cases = {
        {"red and blue change places; the ID and a footer are passed over",
         Targa({.Width = 2, .IdLength = 5}, {10, 20, 30, 40, 50, 60, 99}), To::Pixels,
         Image6rn(2, 2, 1, {30, 20, 10, 255, 60, 50, 40, 255})},
        {"the last line stored is the top one", Targa({.Height = 2}, {1, 2, 3, 4, 5, 6}),
         To::Pixels, Image6rn(2, 1, 2, {6, 5, 4, 255, 3, 2, 1, 255})},
        {"unless the descriptor says otherwise",
         Targa({.Height = 2, .Descriptor = 0x20}, {1, 2, 3, 4, 5, 6}), To::Pixels,
         Image6rn(2, 1, 2, {3, 2, 1, 255, 6, 5, 4, 255})},
        {"runs ignore alpha and end with their line",
         Targa({.Width = 2, .Height = 2, .Bits = 32},
               {1, 2, 3, 0, 1, 2, 3, 9, /**/ 7, 7, 7, 0, 1, 2, 3, 0}),
         To::Runs,
         Image6rn(11, 2, 2, {7, 7, 7, 255, 1, 0, 3, 2, 1, 255, 1, 0, 3, 2, 1, 255, 2, 0})},
        {"runs to 24 bits", twoLinesOfRuns, To::Targa24,
         Targa({.Width = 3, .Height = 2},
               {3, 2, 1, 7, 6, 5, 7, 6, 5, /**/ 30, 20, 10, 30, 20, 10, 30, 20, 10})},
        {"runs to 32 bits", Image6rn(11, 2, 1, {10, 20, 30, 128, 2, 0}), To::Targa32,
         Targa({.Width = 2, .Bits = 32, .Descriptor = 8}, {30, 20, 10, 128, 30, 20, 10, 128})},
        {"pixels to 32 bits", twoLinesOfPixels, To::Targa32,
         Targa({.Height = 2, .Bits = 32, .Descriptor = 8}, {7, 6, 5, 8, 3, 2, 1, 4})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Convert(c.Input, c.Target), c.Expected) << c.What;
    }
}

// The 6RN width is a signed 16-bit number, so 32767 is the limit. The whole line fits one run,
// whose count 0xFF, 0x7F is again 32767. One pixel more is expected to be refused as damaged.
TEST_F(Conversion, TakesTheWidestLineThatBothFormatsHold) {
    const Bytes targa = Targa({.Width = 32767}, Bytes(32767 * 3, 9));
    const Bytes runs = Image6rn(11, 32767, 1, {9, 9, 9, 255, 0xFF, 0x7F});
    EXPECT_EQ(Convert(targa, To::Runs), runs);
    EXPECT_EQ(Convert(runs, To::Targa24), targa);
}

// 6 KB leave a window of 1020 bytes: a few lines of an odd length, refilled dozens of times.
TEST_F(Conversion, AgreesWithOtherProgramsHoweverSmallTheWindow) {
    // The noise gives mostly short runs and the red disc long ones. The picture goes through a
    // PPM, which has no alpha, so the reference is opaque throughout.
    const Bytes rgba = ResultOf("convert -seed 1 -size 97x61 xc:gray +noise Random -fill red "
                                "-draw 'circle 40,30 60,40' -depth 8 picture.ppm && "
                                "convert picture.ppm rgba:result");
    // The second writer adds an alpha channel and stores the top line first. The expected pixels
    // are the same for both, so neither depth nor line order may show in the result.
    for (const char* writer :
         {"ppmtotga -rgb -norle picture.ppm >result",
          "convert picture.ppm -alpha on -orient TopLeft -compress none tga:result"}) {
        const Bytes targa = ResultOf(writer);
        for (const int kilobytes : {6, 9, 4096}) {
            // The brackets are needed: without them two plain character pointers would be added,
            // which does not compile.
            SCOPED_TRACE(writer + (" in " + std::to_string(kilobytes) + " KB"));
            SetExtendedMemory(kilobytes);
            const Bytes pixels = Convert(targa, To::Pixels);
            EXPECT_EQ(pixels, Image6rn(2, 97, 61, rgba));

            // The returned bytes are not needed here. The call leaves its Targa in "out", where
            // the next command has another program read it.
            Convert(pixels, To::Targa32);
            EXPECT_EQ(ResultOf("tgatoppm out | convert - rgba:result"), rgba);
            Convert(Convert(targa, To::Runs), To::Targa24);
            EXPECT_EQ(ResultOf("tgatoppm out | convert - rgba:result"), rgba);
        }
    }
}

// The older output is compared only after the refused and damaged inputs have had their turn, so a
// single one of them writing to it would show up there.
TEST_F(Conversion, RefusesOrAbandonsWithoutTouchingAnOlderOutput) {
    const Bytes older = {1, 2, 3};
    writeHostFile(out, older);

    // These inputs are whole but of a kind that is not handled, which is a different exception
    // from damage: 16 bits, a colour map, Targa type 10 and 6RN code 24.
    EXPECT_THROW(Convert(Targa({.Bits = 16}, {0, 0}), To::Runs), UnsupportedImage);
    EXPECT_THROW(Convert(Targa({.ColourMapType = 1}, {0, 0, 0}), To::Runs), UnsupportedImage);
    EXPECT_THROW(Convert(Targa({.ImageType = 10}, {0, 0, 0, 0}), To::Runs), UnsupportedImage);
    EXPECT_THROW(Convert(Image6rn(24, 1, 1, {0}), To::Targa24), UnsupportedImage);

    struct Case {
        const char* What;
        Bytes Input;
        To Target;
    };
    // Damage covers data that ends too early, impossible sizes and runs that do not add up to the
    // width. The 60 zero bytes are ten runs of length 0, which would never complete a line.
    const std::vector<Case> damaged = {
        {"half a Targa header", {0, 0, 2}, To::Runs},
        {"a pixel short", Targa({.Width = 2}, {1, 2, 3}), To::Pixels},
        {"no width", Targa({.Width = 0}, {}), To::Runs},
        {"too wide for 6RN", Targa({.Width = 32768}, Bytes(32768 * 3)), To::Runs},
        {"half a 6RN header", Bytes(512), To::Targa24},
        {"negative height", Image6rn(2, 1, -1, {1, 2, 3, 4}), To::Targa24},
        {"a line of pixels short", Image6rn(2, 1, 2, {1, 2, 3, 4}), To::Targa24},
        {"a line of runs short", Image6rn(11, 2, 2, {1, 2, 3, 4, 2, 0}), To::Targa24},
        {"a run past the width", Image6rn(11, 2, 1, {1, 2, 3, 4, 3, 0}), To::Targa24},
        {"empty runs", Image6rn(11, 2, 1, Bytes(60)), To::Targa24},
        {"a run too many", Image6rn(11, 1, 1, {1, 2, 3, 4, 1, 0, 5, 6, 7, 8, 1, 0}), To::Targa24},
    };
    for (const auto& c : damaged) {
        EXPECT_THROW(Convert(c.Input, c.Target), DamagedImage) << c.What;
    }

    const fixtures::LineLimit oneLine(1);
    EXPECT_EQ(Convert(Targa({.Height = 2}, Bytes(6)), To::Runs, oneLine), older);
    EXPECT_EQ(Convert(Image6rn(2, 1, 2, Bytes(8)), To::Targa24, oneLine), older);
    // The two entries are "in" and "out". A partial file left under another name would make three.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

// A line of 400 pixels takes 1200 bytes at 24 bits, more than the 1020 bytes that 6 KB leave. The
// bytes count upwards and wrap at 256, so no two neighbouring pixels are equal and the encoded
// line is longer still: 400 runs of 6 bytes.
TEST_F(Conversion, FailsForMemoryWhenALineDoesNotFitTheBlock) {
    Bytes gradient;
    for (int i = 0; i < 400 * 3; ++i) {
        gradient.push_back(i);
    }
    const Bytes targa = Targa({.Width = 400}, gradient);
    // Has to come before the memory is cut down, as the loop needs a valid encoded file to convert
    // back.
    const Bytes runs = Convert(targa, To::Runs);
    for (const int kilobytes : {1, 5, 6}) {
        SetExtendedMemory(kilobytes);
        EXPECT_THROW(Convert(targa, To::Runs), StagingTooSmall) << kilobytes;
        EXPECT_THROW(Convert(runs, To::Targa24), StagingTooSmall) << kilobytes;
    }
}

} // namespace
} // namespace ferrow
