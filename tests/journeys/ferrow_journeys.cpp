// Whole tasks in ferrow with the real tools, and the same tasks when something breaks. A fresh
// installation asks " (Y/N)?" before every file of the More options menu.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <vector>

#include "tests/support/pc.h"

namespace {

using testing_support::Pc;

// Makes knot.6rn in the archive, which the fault tests need both as an input and as a file that
// could be lost.
constexpr std::string_view KnotTo6rn = "6knot\rt\r\rne";

// What a shell line prints, run in the archive.
std::string InArchive(const std::string& line) {
    const auto result = testing_support::shell(dos::hostPath("d:\\ar"), line);
    // Reports a failing command together with its errors but goes on, so the caller still gets
    // whatever was printed.
    EXPECT_EQ(result.exitCode, 0) << line << ": " << result.errors;
    return result.output;
}

// A Targa file of the archive as netpbm reads it.
class Picture {
public:
    Picture(const std::string& name, int width, int height)
        : width_(width), ppm_(InArchive("tgatoppm " + name + ".tga")) {
        const std::string header =
            "P6\n" + std::to_string(width) + ' ' + std::to_string(height) + "\n255\n";
        // The header proves size and depth. Once it is cut off, the text begins with the first
        // pixel's red byte, which At() counts on.
        EXPECT_EQ(ppm_.substr(0, header.size()), header);
        ppm_.erase(0, header.size());
    }

    std::array<int, 3> At(int x, int y) const {
        // Three bytes a pixel, row by row: (4, 4) in a picture 32 wide is at 3 * (4 * 32 + 4) =
        // 396. at() throws if the file was too short or could not be converted.
        const std::size_t offset = 3 * (y * width_ + x);
        return {ppm_.at(offset), ppm_.at(offset + 1), ppm_.at(offset + 2)};
    }

private:
    int width_;
    std::string ppm_;
};

// A red square at the top left of a black picture is halved, made half clear and laid over blue.
void ShrinkFadeAndMerge(Pc& pc) {
    // The red part is 32 by 24 of 64 by 48, so after halving it covers 16 by 12 of 32 by 24, the
    // size of the blue picture it is laid over.
    InArchive("convert -size 64x48 xc:black -fill red -draw 'rectangle 0,0 31,23' "
              "-type TrueColor -compress none -orient TopLeft square.tga && "
              "ppmmake blue 32 24 | ppmtotga -rgb -norle >blue.tga");
    pc.press("6square\rt\r\rne"
             "6blue\rt\r\rnu");
    // Each line takes up the result of the one before: small is made from square, made clearer
    // under its own name, and laid over blue to give both.
    pc.press("m"
             "ssquare\r\rsmall\r1\r1\ry"
             "tsmall\r\rsmall\r50\r100\ry"
             "mblue\r\rsmall\r\rboth\ry"
             "\x1B");
    pc.press("6both\r6\r\rn3");
    // Waiting for the menu makes sure that the conversion is over before both.tga is read.
    ASSERT_TRUE(pc.shows("TALO UTILITIES"));

    const Picture result("both", 32, 24);
    // (4, 4) lies in the red part and is half red, half blue. The other two points were black,
    // which has become wholly clear, so only blue is left.
    EXPECT_EQ(result.At(4, 4), (std::array{127, 0, 128}));
    EXPECT_EQ(result.At(28, 4), (std::array{0, 0, 255}));
    EXPECT_EQ(result.At(4, 20), (std::array{0, 0, 255}));
}

// Where the samples lie in the picture of the library. The slots of the top row follow each other
// at Pitch, so in SVGA slot 1 begins at 50 + 108 = 158.
struct Library {
    int Width;
    int Height;
    int SampleWidth;
    int SampleHeight;
    int Left; // of the first slot, from the top left
    int Top;
    int Pitch;
};

// The tops are worked out from the height of the screen, as measured from its bottom: 480 - 354 -
// 72 = 54, and for VGA 200 - 130 - 25 = 45.
constexpr Library SvgaLibrary{640, 480, 98, 72, 50, 480 - 354 - 72, 108};
constexpr Library VgaLibrary{320, 200, 45, 25, 50, 200 - 130 - 25, 44};

// How many pixels of a slot in the top row are clearly red.
int RedPixels(const Picture& picture, const Library& library, int slot) {
    int count = 0;
    for (int y = 0; y < library.SampleHeight; ++y) {
        for (int x = 0; x < library.SampleWidth; ++x) {
            const auto [red, green, blue] =
                picture.At(library.Left + slot * library.Pitch + x, library.Top + y);
            // Red must be more than twice green and blue, so the white squares do not count. The
            // limit of 60 leaves out pixels that are almost black.
            count += red > 60 && red > 2 * green && red > 2 * blue ? 1 : 0;
        }
    }
    return count;
}

// Map 1 is red and white chequers, and map 2 is green marble.
void InstallTwoMaps(Pc& pc, const Library& library) {
    pc.press("mli"
             "s\r"
             "n2\rs\r"
             "\x1B\x1B\x1B");
    EXPECT_TRUE(dos::isFile("d:\\ar\\txrdat.2"));
    // Nothing may be installed beyond the two maps that were asked for.
    EXPECT_FALSE(dos::isFile("d:\\ar\\txrmap.3"));

    // Copied under a name with the ending 6rn, so that ferrow can turn the library into a Targa
    // file that Picture can read.
    InArchive("cp txtrlib1._rn library.6rn");
    pc.press("6library\r6\r\rn3");
    ASSERT_TRUE(pc.shows("TALO UTILITIES"));
    const Picture picture("library", library.Width, library.Height);
    // A twentieth is enough to tell the red map from none: 7056 / 20 = 352 pixels in SVGA, and
    // 1125 / 20 = 56 in VGA.
    EXPECT_GT(RedPixels(picture, library, 0), library.SampleWidth * library.SampleHeight / 20);
    EXPECT_EQ(RedPixels(picture, library, 1), 0);
    // No red would also be true of an empty slot, so the middle of the second must show some
    // green.
    EXPECT_GT(picture.At(library.Left + library.Pitch + library.SampleWidth / 2,
                         library.Top + library.SampleHeight / 2)[1],
              20);
}

TEST(FerrowJourney, FromTargaThroughShrinkTransparencyAndMergeBackToTarga) {
    Pc pc;
    pc.start("ferrow");
    ShrinkFadeAndMerge(pc);
}

TEST(FerrowJourney, FromTheDisketteToTheSampleLibrary) {
    for (const auto& [display, library] : {std::pair("SVGA", SvgaLibrary), {"VGA", VgaLibrary}}) {
        SCOPED_TRACE(display);
        Pc pc;
        // Set before ferrow starts, so that it finds the display in its environment.
        dos::setEnvironment("DISPLAYCFG", display);
        pc.start("ferrow");
        InstallTwoMaps(pc, library);
        // The work directory must hold no temporary files once the task is done.
        EXPECT_TRUE(dos::find("e:\\wk\\*._??").empty());
    }
}

// The old work drive is taken away, so that nothing can go on using it.
void MoveTheWorkDirectory(Pc& pc) {
    pc.start("ferrow");
    pc.press("wb:\\work\r");
    // The change must have been accepted before the old drive is removed, or the tests would only
    // show that ferrow lost its work directory.
    ASSERT_TRUE(pc.shows("b:\\work"));
    std::filesystem::remove_all(pc.home() / "e");
}

TEST(AfterAChangeOfTheWorkPath, FerrowStillDoesBoth) {
    Pc pc;
    MoveTheWorkDirectory(pc);
    ShrinkFadeAndMerge(pc);
    InstallTwoMaps(pc, SvgaLibrary);
}

TEST(AfterAChangeOfTheWorkPath, PillarStillRenders) {
    Pc pc;
    MoveTheWorkDirectory(pc);
    pc.press(Key::Esc);
    pc.press("b"
             "c\ri30\r90\r60\r\r\r\r"
             "mr\r");
    EXPECT_TRUE(pc.shows("or Button #2 to continue"));
    const base::Rgb middleBar = pc.colourAt(320, 240);
    // Compares green with red and not with a fixed colour, since shading changes the brightness.
    // With a red of 20, green must be above 70.
    EXPECT_GT(middleBar.green, 2 * middleBar.red + 30);
}

TEST(AfterAChangeOfTheWorkPath, ASequenceBatchStillRuns) {
    Pc pc;
    MoveTheWorkDirectory(pc);
    pc.press(Key::Esc);
    pc.press("gdemo\r"
             "\rf6\rt1\r\r"
             "\x1B");
    // ferrow has to end before the batch is run, because the batch is a command of its own.
    ASSERT_EQ(pc.finish(), 0);

    // The batch runs from the new work directory and is named by its full path. ferrow is then
    // started from its own directory again.
    dos::enterDirectory("b:\\work");
    pc.command("d:\\ar\\demo.bat");
    dos::enterDirectory("c:\\talo");
    pc.start("ferrow");
    pc.press("6demo6\r6\r\rn3");
    const auto [red, green, blue] = Picture("demo6", 640, 480).At(320, 200);
    // The first check asks for a bluish pixel, and the second rules out one that is nearly black.
    EXPECT_GT(blue, red + 20) << "the planet";
    EXPECT_GT(blue, 80);
}

// --- Faults

std::map<std::string, std::string> UserFiles() {
    // Maps each name to the file's whole content, so comparing two of these finds files that were
    // changed, lost or added. Only the archive itself is listed, without its subdirectories.
    std::map<std::string, std::string> files{
        {"usrfl.oku", dos::readTextFile("c:\\talo\\usrfl.oku")}};
    for (const auto& entry : std::filesystem::directory_iterator(dos::hostPath("d:\\ar"))) {
        files[entry.path().filename()] = testing_support::readHostText(entry.path());
    }
    return files;
}

struct Fault {
    std::string_view Keys;
    std::string_view Message;
};

// Every operation here would replace a file that the user has.
void ExpectMessageAndNoLoss(const Fault& fault, const std::function<void(Pc&)>& breakSomething) {
    SCOPED_TRACE(fault.Keys);
    Pc pc;
    pc.start("ferrow");
    // Done while all still works, so that knot.6rn is there to be read or overwritten.
    pc.press(KnotTo6rn);
    breakSomething(pc);
    // Taken after the fault is in place, because the fault may itself change a file, as when
    // knot.6rn is cut in half.
    const auto before = UserFiles();
    pc.press(fault.Keys);
    EXPECT_TRUE(pc.shows(fault.Message));
    // Nothing may still be running and writing when the files are compared.
    pc.switchOff();
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print the full content of the files on
    // a failure.
    EXPECT_TRUE(UserFiles() == before);
}

constexpr std::string_view Shrink = "msknot\r\rdusk\r1\r1\ry";
constexpr std::string_view Resize = "mrknot\r\rdusk\r600\r400\ry";
// dusk is both an input and the result here, so a merge that fails midway could destroy its own
// source.
constexpr std::string_view Merge = "mmdusk\r\rknot\r\rdusk\ry";
constexpr std::string_view Copy = "mcknot\r6rn\r\rdusk\r\ry";

TEST(FerrowFaults, AFullDisk) {
    // Each operation reports a full disk in its own words, so the messages are listed with the
    // keys.
    const std::vector<Fault> faults = {
        {KnotTo6rn, "Runtime error 101"},
        {"6knot\r6\r\rn3", "Runtime error 101"},
        {"mtknot\r\rknot\r50\r50\ry", "Runtime error 101"},
        {Copy, "can't COPY"},
        {Shrink, "Failure to execqmx"},
        {Resize, "Failure to execqmx"},
        {Merge, "Failure to execqmx"},
        {"wb:\\work\r", "can't CHANGE WORK PATH"},
    };
    for (const Fault& fault : faults) {
        ExpectMessageAndNoLoss(fault, [](Pc& pc) { pc.fillDisk(20'000); });
    }
}

TEST(FerrowFaults, AMissingTool) {
    const std::vector<Fault> faults = {{Shrink, "Failure to Execdos: meldar.exe"},
                                       {Merge, "Failure to Execdos: joinery.exe"},
                                       {Copy, "Failure to Execdos: C:\\command.com"},
                                       {"mlis\r", "Failure to Execdos: pkunzip.exe"}};
    for (const Fault& fault : faults) {
        ExpectMessageAndNoLoss(fault, [](Pc&) {
            // All four are removed in each round, and the message must name the one that the
            // operation needs. The first three are looked up in the current directory, and
            // command.com in the root.
            for (const char* tool : {"meldar.exe", "joinery.exe", "pkunzip.exe", "\\command.com"}) {
                dos::removeFile(tool);
            }
        });
    }
}

TEST(FerrowFaults, AToolThatFailsHalfwayThroughItsInput) {
    for (const std::string_view keys : {Shrink, Resize, Merge}) {
        ExpectMessageAndNoLoss({keys, "Failure to execqmx"}, [](Pc&) {
            const std::filesystem::path knot = dos::hostPath("d:\\ar\\knot.6rn");
            // The beginning stays intact, so the tool can start on the file and runs out of data
            // only later. The result must not replace dusk by then.
            std::filesystem::resize_file(knot, std::filesystem::file_size(knot) / 2);
        });
    }
}

} // namespace
