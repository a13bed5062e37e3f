/*
 * Checks the settings files that the front end keeps on its simulated drives: the user paths, the
 * list of recent names and the binary defaults record. Most tests write a file as raw text or
 * bytes, load it, and compare the fields, or change it and compare the whole file. The last tests
 * cover the fresh installation and the helpers for directories and files.
 */
#include <gmock/gmock.h>

#include "frontend/common/defaults.h"
#include "frontend/common/files.h"
#include "frontend/common/name_list.h"
#include "frontend/common/user_paths.h"
#include "tests/frontend/fixture.h"

namespace frontend {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

using Settings = testing_support::FrontEndTest;

TEST_F(Settings, UserPathsAreReadByPosition) {
    // Values are cut out by line and column; the labels are not read. The third line holds
    // thirteen characters before D:, as many as \"ARCHIVE PATH \", and the flag is the x in column
    // 12 of the first line.
    dos::writeFile("usrfl.oku", "12345678901x\r\n\r\n"
                                "?????????????D:\r\n"
                                "WORK PATH E:\\WORK\r\n"
                                "OFFLINE RENDERER PATH f:\\r\r\n"
                                "sixth\r\n\r\n"
                                "ONLINE DEVICE NAME tape\r\n");
    const PathSettings paths = LoadUserPaths();
    EXPECT_TRUE(paths.SecondWireToolFlag);
    EXPECT_EQ(paths.StartDir, "C:\\TALO");
    EXPECT_EQ(paths.ArchiveDir, "D:\\");
    EXPECT_EQ(paths.ArchiveDirBS, "D:\\");
    EXPECT_EQ(paths.WorkDir, "E:\\WORK");
    // The root comes from the drive of WorkDir, and the command processor is looked for in WorkDir
    // itself.
    EXPECT_EQ(paths.DriveRoot, "E:\\");
    EXPECT_EQ(paths.CommandProcessorPath, "E:\\WORK\\command.com");
    EXPECT_EQ(paths.OfflineRendererDirBS, "f:\\r\\");
    EXPECT_EQ(paths.UserLine6, "sixth");
    EXPECT_EQ(paths.OnlineDeviceName, "tape");
}

TEST_F(Settings, ShortAndMissingLinesAreEmpty) {
    dos::writeFile("usrfl.oku", "short\r\n\r\nARCHIVE\r\n");
    const PathSettings paths = LoadUserPaths();
    EXPECT_FALSE(paths.SecondWireToolFlag);
    EXPECT_EQ(paths.ArchiveDir, "");
    // The BS form adds a backslash even to an empty path, so it is never an empty string here.
    EXPECT_EQ(paths.ArchiveDirBS, "\\");
    EXPECT_EQ(paths.WorkDir, "");
}

TEST_F(Settings, AnUpdateChangesOneLine) {
    // Lines that end in a bare line feed are rewritten with CR LF, and the file is filled up to
    // eight lines.
    dos::writeFile("usrfl.oku", "12345678901x3\n2\n3\n4\n5\n6\n");
    UpdateUserPathsLine("e:\\new", UserPathsKey::Work);
    UpdateUserPathsLine("", UserPathsKey::SecondWireToolOff);
    UpdateUserPathsLine("g:", UserPathsKey::OfflineArchive);
    // The octal escape ends after three digits, so the 3 behind it is a character of its own. The
    // s suffix keeps the text whole, since a plain literal would be compared only up to the zero.
    EXPECT_EQ(dos::readTextFile("usrfl.oku"),
              "12345678901\0003\r\n2\r\n3\r\nWORK PATH e:\\new\r\n5\r\n6\r\n"
              "OFFLINE ARC PATH g:\r\n\r\n"s);
}

TEST_F(Settings, AFullDiskLosesNothing) {
    SaveNameList(station.Paths, {"old"});
    // Taken before the disk fills, so that a failed update can be shown to leave the old contents,
    // not a shortened file.
    const std::string before = dos::readTextFile("usrfl.oku");
    pc.fillDisk(3);
    EXPECT_THROW(run([] { UpdateUserPathsLine("e:\\new", UserPathsKey::Work); }), dos::Error);
    pc.fillDisk(3);
    EXPECT_THROW(run([&] { RememberName(station.Paths, "new"); }), dos::Error);
    EXPECT_EQ(dos::readTextFile("usrfl.oku"), before);
    EXPECT_THAT(LoadNameList(station.Paths), ElementsAre("old"));
}

TEST_F(Settings, TheNameListKeepsTheLatestFive) {
    EXPECT_THAT(LoadNameList(station.Paths), ElementsAre());
    SaveNameList(station.Paths, {});
    // An empty list comes back as one empty name, unlike a missing file, which gives no names.
    EXPECT_THAT(LoadNameList(station.Paths), ElementsAre(""));

    dos::writeFile("e:\\wk\\strings.oku", "abcdefghijklmn\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    // A name is cut to twelve characters and the sixth line is ignored.
    EXPECT_THAT(LoadNameList(station.Paths), ElementsAre("abcdefghijkl", "2", "3", "4", "5"));
    // The new name goes in front and pushes out the fifth.
    RememberName(station.Paths, "new");
    EXPECT_EQ(dos::readTextFile("e:\\wk\\strings.oku"), "new\r\nabcdefghijkl\r\n2\r\n3\r\n4\r\n");
}

TEST_F(Settings, DefaultsLieAtTheirOffsets) {
    base::Bytes counting(DefaultsRecord::Size);
    // Each byte holds its own offset modulo 256, so a decoded value tells where it was read.
    std::ranges::generate(counting, [next = 0]() mutable { return next++; });
    const DefaultsRecord d = DecodeDefaults(counting);
    EXPECT_THAT((std::vector<int>{d.AntiAliasType, d.WireframeMode, d.OnlineMode, d.PerspectiveCode,
                                  d.BaseType}),
                ElementsAre(48, 126, 129, 135, 195));
    // These are signed 16-bit numbers, low byte first. Bytes 52 and 53 give 0x3534; bytes 131 and
    // 132 give 0x8483, which is negative: 0x8483 - 0x10000 = -0x7B7D.
    EXPECT_THAT(
        (std::vector<int>{d.BarResolutionX, d.BarResolutionY, d.SequenceResolutionX,
                          d.SequenceResolutionY, d.BarTransparency, d.BarDepth, d.BarSpacing}),
        ElementsAre(0x3534, 0x3736, -0x7B7D, -0x797B, -0x4143, -0x3F41, -0x3D3F));

    const std::vector<std::pair<int, bool DefaultsRecord::*>> flags{
        {127, &DefaultsRecord::RenderedFlag},     {128, &DefaultsRecord::TapeMode},
        {130, &DefaultsRecord::DisplayEachFrame}, {196, &DefaultsRecord::SaveWireframe},
        {197, &DefaultsRecord::SaveRendered},     {198, &DefaultsRecord::SaveBase},
        {199, &DefaultsRecord::SaveDataFile},     {302, &DefaultsRecord::PromptFlag},
    };
    for (const auto& [offset, flag] : flags) {
        // The counting record would make a flag true at almost any offset, so here a single byte
        // is set in a record of zeros. The 2 shows that a value other than 1 counts as true.
        base::Bytes record(DefaultsRecord::Size);
        record[offset] = 2;
        EXPECT_TRUE(DecodeDefaults(record).*flag) << offset;
    }
}

TEST_F(Settings, TheInstallationIsReadyForRendering) {
    EXPECT_EQ(station.Paths.ArchiveDirBS, "d:\\ar\\");
    EXPECT_FALSE(station.Paths.SecondWireToolFlag);
    const DefaultsRecord defaults = ReadDefaultsRecord(station.Paths);
    EXPECT_EQ(defaults.BarResolutionY, 480);
    EXPECT_TRUE(defaults.RenderedFlag && defaults.TapeMode && defaults.SaveDataFile);
    EXPECT_EQ(dos::readFile("defaults.oku"), dos::readFile("e:\\wk\\defaults.oku"));
    EXPECT_EQ(dos::readTextFile("e:\\tess.env"), "STBLPATH d:\\ar\r\n");
}

TEST_F(Settings, ABareDriveMeansItsRoot) {
    EXPECT_EQ(ChangeDirectory("e:\\wk"), 0);
    EXPECT_EQ(ChangeDirectory("d:\\nowhere"), 3);
    // The failed change has left the current directory alone. It must not be the root yet, or the
    // bare drive below would prove nothing.
    EXPECT_EQ(dos::currentDirectory(), "E:\\WK");
    EXPECT_EQ(ChangeDirectory("e:"), 0);
    EXPECT_EQ(dos::currentDirectory(), "E:\\");
}

TEST_F(Settings, OnlyOrdinaryFilesExist) {
    EXPECT_TRUE(FileExists("E:\\WK\\DEFAULTS.OKU"));
    EXPECT_TRUE(FileExists("e:\\wk\\*.oku"));
    // The first two patterns name the directory WK, which does not count as a file. A missing
    // drive gives false, not an error.
    for (const char* path : {"e:\\wk", "e:\\w*", "e:\\wk\\*.xyz", "q:\\a", "q:\\*.*", ""}) {
        EXPECT_FALSE(FileExists(path)) << path;
    }
}

} // namespace
} // namespace frontend
