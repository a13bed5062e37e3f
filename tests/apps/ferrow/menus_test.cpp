// The two menus, the paths, and the utilities that work on no sequence.

#include "frontend/common/user_paths.h"
#include "tests/apps/ferrow/ferrow_fixture.h"
#include "tests/apps/ferrow/images.h"

namespace ferrow {
namespace {

using fixtures::Lines;
using Menus = fixtures::FerrowTest;
using Paths = fixtures::FerrowTest;
using Utilities = fixtures::FerrowTest;
using TextureMaps = fixtures::FerrowTest;

// Positions are column, then row. The path starts 25 characters into the text read from column 7,
// so the work path below it begins at column 32 with the e of its drive.
TEST_F(Menus, MainMenuShowsThePathsAndBothColumnsAndFollowsThePointer) {
    Start("x\r");
    EXPECT_EQ(pc.textAt(7, 7, 46), "Archive directory path   d:\\ar                ");
    EXPECT_EQ(pc.cell(32, 8), (base::Cell{'e', {Colour::Yellow, Colour::Black}}));
    EXPECT_EQ(pc.textAt(6, 19, 72),
              "6RN/TGA file conversions                More miscellaneous options     \xDB");

    // The right-hand entry starts at column 46, so this click on row 19 lands inside it and must
    // not open the conversions on its left.
    pc.pointAtCell(50, 19);
    pc.click();
    EXPECT_TRUE(pc.shows("MORE MISCELLANEOUS OPTIONS"));
}

// The spies write the program name, a blank and the arguments, which is why an empty tail still
// leaves a blank at the end. The sign between the two directories is a plus once p has switched
// the prompt flag on. In the last case Esc and a new m bring back the minus and the archive for
// both directories.
TEST_F(Menus, ChainToTheirSiblingsWithTheRightTails) {
    for (const char* program : {"pavo.exe", "gantry.exe", "cadform.exe", "presetr.exe"}) {
        Spy(program);
    }
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"\x1B", "pavo.exe "},
        {"r", "gantry.exe R"},
        {"p", "gantry.exe P"},
        {"v", "gantry.exe V"},
        {"mi", "cadform.exe "},
        {"mv", "presetr.exe "},
        {"mp6", "gantry.exe d:\\ar+d:\\ar"},
        {"md\re:\\wk\r6", "gantry.exe d:\\ar-e:\\wk"},
        {"mdq:\r6", "gantry.exe d:\\ar-d:\\ar"},
        {"mpda:\r\r\x1Bm6", "gantry.exe d:\\ar-d:\\ar"},
    };
    for (const auto& [keys, command] : cases) {
        Start(keys);
        EXPECT_EQ(pc.finish(), 0);
        EXPECT_EQ(Commands(), Lines{command}) << keys;
    }
}

// Esc alone leaves the main menu for pavo.exe, as the test above shows. With an m already waiting
// behind it, the program has to stay and take the m.
TEST_F(Menus, StayAfterAFailedChainAndAfterAnEscWithKeysBehindIt) {
    dos::removeFile("gantry.exe");
    Start("r");
    EXPECT_TRUE(pc.shows("Failure to chain: gantry.exe R"));
    pc.press("x");
    pc.typeAhead("\x1Bm");
    EXPECT_TRUE(pc.shows("MORE MISCELLANEOUS OPTIONS"));
}

// The match is exact: "i" and "4x" go to the main menu like an unknown argument. The first three
// open the other menu, and Esc then leads back to the main one.
TEST_F(Menus, OpenWithMoreOptionsForThreeArguments) {
    for (const std::string argument : {"4", "I", "D", "i", "4x", "M"}) {
        pc.start("ferrow", argument);
        if (argument == "4" || argument == "I" || argument == "D") {
            EXPECT_TRUE(pc.shows("6RN/PCX/FLC/TIF conversions")) << argument;
            pc.press(Key::Esc);
        }
        EXPECT_TRUE(pc.shows("TALO UTILITIES")) << argument;
        pc.switchOff();
    }
    dos::setEnvironment("DISPLAYCFG", "VGA");
    Start("m");
    EXPECT_TRUE(pc.shows("6RN/PCX/FLC/TIF/FLI conversions"));
}

TEST_F(Paths, ANewArchiveIsMadeAndGetsTheBallAndTheToolsLearnOfIt) {
    MakeArchiveFiles({"txtrball._pl"});
    Start("ad:\\new\\\r");
    EXPECT_EQ(pc.textAt(32, 7, 7), "d:\\new ");
    EXPECT_EQ(dos::readTextFile("d:\\new\\txtrball._pl"), "txtrball._pl");
    EXPECT_EQ(dos::readTextFile("e:\\tess.env"), "STBLPATH d:\\new\r\n");
    EXPECT_EQ(dos::currentDirectory(), "C:\\TALO");
    EXPECT_EQ(frontend::LoadUserPaths().ArchiveDir, "d:\\new");
}

// "d:wk2" has no backslash after the drive and still becomes d:\wk2. clrtbl and tess.env go to the
// root of the new drive, the tools into the directory itself, and sketchy2.exe is not taken along.
TEST_F(Paths, ANewWorkDirectoryGetsTheToolSet) {
    dos::writeFile("clrtbl", "colours");
    dos::writeFile("sketchy2.exe", "");
    Start("wd:wk2\r");
    EXPECT_EQ(frontend::LoadUserPaths().WorkDir, "d:\\wk2");
    for (const std::string file : {"command.com", "defaults.oku", "umbral.exe", "empty"}) {
        EXPECT_TRUE(dos::isFile("d:\\wk2\\" + file)) << file;
    }
    EXPECT_FALSE(dos::isFile("d:\\wk2\\sketchy2.exe"));
    EXPECT_EQ(dos::readTextFile("d:\\tess.env"), "STBLPATH d:\\ar\r\n");
    EXPECT_EQ(dos::readTextFile("d:\\clrtbl"), "colours");

    // Enter alone keeps the path, yet the set is completed again, so a lost tool can be restored
    // that way.
    dos::removeFile("d:\\wk2\\umbral.exe");
    pc.press("w\r");
    EXPECT_TRUE(dos::isFile("d:\\wk2\\umbral.exe"));
}

// The first two cases name the other directory in a different spelling, by capitals and by a
// forward slash, and must still be seen as equal to it. The cases share one session, so a refused
// path that stayed in memory would upset the ones after it.
TEST_F(Paths, ThatAreRefusedChangeNothing) {
    const std::string settings = dos::readTextFile("usrfl.oku");
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"aE:\\Wk\r", "Can't set the Workpath equal to the Archive path!"},
        {"wd:/ar\r", "Can't set the Workpath equal to the Archive path!"},
        {"ad:\\a\\b\r", "d:\\a\\b may not be used as Archive directory."},
        {"wq:\\wk\r", "q:\\wk can not be accessed, check path specification"},
        {"we:\\a\\b\r", "e:\\a\\b can not be accessed"},
        {"we:\\a>b\r", "e:\\a>b can not be accessed"},
    };
    Start("");
    for (const auto& [keys, notice] : cases) {
        pc.press(keys);
        EXPECT_TRUE(pc.shows(notice));
        pc.press("x");
        EXPECT_TRUE(pc.shows("TALO UTILITIES"));
        EXPECT_EQ(dos::readTextFile("usrfl.oku"), settings) << keys;
    }
}

// The image is only 4 by 3 pixels, so a red pixel at 320, 240 means that it does not just sit in a
// corner of the screen.
TEST_F(Utilities, ShowAnImageUntilAKey) {
    dos::writeFile("d:\\ar\\red.6rn", fixtures::Image6rn(11, 4, 3,
                                                         {255, 0, 0, 255, 4, 0, //
                                                          255, 0, 0, 255, 4, 0, //
                                                          255, 0, 0, 255, 4, 0}));
    Start("d6red\r");
    EXPECT_EQ(pc.colourAt(320, 240), (base::Rgb{255, 0, 0}));
    pc.press("xdpnone\r");
    EXPECT_TRUE(pc.shows("d:\\ar\\none.PCX not found"));
}

// The command is carried out in capitals, hence HELLO. The word format is refused wherever it
// stands: here it is only an argument of echo, and the file x must still not appear.
TEST_F(Utilities, RunAnyDosCommandButFormat) {
    Start("eecho hello\r");
    EXPECT_EQ(pc.textAt(1, 1, 5), "HELLO");
    pc.press("xeecho format>x\r");
    EXPECT_TRUE(pc.shows("TALO UTILITIES"));
    EXPECT_FALSE(dos::isFile("x"));
}

// The last frame 1 lies below the first frame 2, so it is asked for again and 3 is taken. The
// print ends before label :4.
TEST_F(Utilities, PrintTheChosenFramesOfABatch) {
    dos::writeFile("d:\\ar\\film.bat", ":1 -\r\na\r\n:2 -\r\nb\r\n:3 -\r\nc\r\n:4 -\r\n:end\r\n");
    Start("hfilm\r2\r1\r3\r");
    EXPECT_EQ(testing_support::readHostText(pc.home() / "lpt1.txt"), ":2 -\r\nb\r\n:3 -\r\nc\r\n");
}

// Enter goes from a list back to the choice of kinds, and a second Enter from there back to the
// menu.
TEST_F(Utilities, ListTheArchiveByKind) {
    MakeArchiveFiles({"zoo.dxf", "rflctmap.17"});
    Start("mf");
    EXPECT_EQ(pc.textAt(44, 15, 34), "1. Table shaders        (TBLSHADR)");
    pc.press("d");
    EXPECT_TRUE(pc.shows("zoo.dxf"));
    pc.press("\r3");
    EXPECT_TRUE(pc.shows("rflctmap.17"));
    pc.press("\r\r");
    EXPECT_TRUE(pc.shows("MORE MISCELLANEOUS OPTIONS"));
}

// Map 99 lacks its txrdat file and is passed over, so the commands belong to map 125 alone: the
// 25th slot of the fifth library, at 482, 50. The spies only take notes and produce no images, so
// this checks the order and arguments of the calls, not a picture.
TEST_F(TextureMaps, RegenerationRendersEachCompleteMapIntoItsSlot) {
    for (const std::string tool :
         {"canvasr", "joinery", "blanker", "orrery", "lumora", "trimvex", "pictor", "viewra"}) {
        Spy("c:\\talo\\" + tool + ".exe");
        Spy("e:\\wk\\" + tool + ".exe");
    }
    Spy("e:\\wk\\command.com");
    dos::writeFile("d:\\ar\\txtrball._pl", std::string(170, '.'));
    MakeArchiveFiles({"txrmap.99", "txrmap.125", "txrdat.125"});
    Start("mlr");

    // Expected twice: first to put an empty 98 by 72 picture into the slot, then to put the
    // rendered one there. Each time the result goes to tmp5._rn and is copied over the library
    // afterwards.
    const Lines place = {"joinery.exe -d -F 482 50 d:\\ar\\txtrlib5._rn tmp4._rn tmp5._rn",
                         "command.com /c copy tmp5._rn d:\\ar\\txtrlib5._rn>nul"};
    EXPECT_EQ(Commands(), (Lines{"canvasr.exe d:\\ar\\txtrlib5._rn 0 0 0 0 640 480",
                                 "canvasr.exe tmp4._rn 0 0 0 255 98 72", place[0], place[1],
                                 "command.com /c copy default.lit/b+txtrball._pl tmp1._pl>nul",
                                 "blanker.exe ", "orrery.exe -v -A 2.00 tmp1._pl tmp2._pl",
                                 "lumora.exe tmp2._pl tmp3._pl", "trimvex.exe tmp3._pl tmp4._pl",
                                 "pictor.exe -d -r 98 72 -f AHSV tmp4._pl tmp4._rn", place[0],
                                 place[1], "viewra.exe -d tmp5._rn", "command.com /c del *._pl",
                                 "command.com /c del *._rn"}));
    // The copy in the work directory carries the number at offset 165.
    EXPECT_EQ(dos::readTextFile("e:\\wk\\txtrball._pl").substr(164), ".125..");
    EXPECT_EQ(dos::currentDirectory(), "C:\\TALO");
}

// The number 51 does not stand; 7, typed after it, is what the dialog still shows at the end. Esc
// at the request for the disk leads on to the check of the ball, which fails once for its 25,002
// bytes and once because the file is gone.
TEST_F(TextureMaps, InstallationWantsTheRightDiskAndAUsableBall) {
    MakeArchiveFiles({"txrmap.7", "txrdat.7"});
    dos::writeFile("d:\\ar\\txtrball._pl", base::Bytes(25'002));
    Start("mlin51\r7\rds\r");
    EXPECT_TRUE(pc.shows("Wrong Disk"));
    pc.press("x");
    EXPECT_TRUE(pc.shows("Insert Texture Map Library Disk #10 in Drive B:"));
    pc.press(Key::Esc);
    EXPECT_TRUE(pc.shows("TXTRBALL._PL in your archive subdirectory is too large"));

    dos::removeFile("d:\\ar\\txtrball._pl");
    pc.press("xs\x1B");
    EXPECT_TRUE(pc.shows("The file TXTRBALL._PL is missing from your archicve subdirectory,"));
    pc.press("x");
    EXPECT_TRUE(pc.shows("Number of texture map to be installed (7)"));
}

// command.com reports exit code 1 here, so the copy into the library fails and the notice must
// name that library.
TEST_F(TextureMaps, NoticesCanBeReadOnTheSmallScreen) {
    dos::setEnvironment("DISPLAYCFG", "VGA");
    MakeArchiveFiles({"txrmap.1", "txrdat.1"});
    Spy("e:\\wk\\command.com", 1);
    Start("mlr");
    EXPECT_TRUE(pc.shows("d:\\ar\\txtrlib1._rn"));
    EXPECT_TRUE(pc.shows("could not be written"));
    pc.switchOff();

    dos::removeFile("d:\\ar\\txtrball._pl");
    // The program was switched off in the middle of its work, so the test itself goes back to the
    // directory of the installation before the next start.
    dos::enterDirectory("c:\\talo");
    Start("mlr");
    EXPECT_TRUE(pc.shows("The file TXTRBALL._PL is missing"));
}

} // namespace
} // namespace ferrow
