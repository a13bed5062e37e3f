// On files that ImageMagick and netpbm write.
#include "frontend/common/pcx_display.h"
#include "tests/frontend/fixture.h"

namespace frontend {
namespace {

constexpr base::Rgb Red{255, 0, 0};
constexpr base::Rgb Cyan{0, 255, 255};

class PcxDisplay : public testing_support::FrontEndTest {
protected:
    // A red picture with a cyan pixel at its bottom right, piped through the writer.
    void Make(int width, int height, const std::string& writer) {
        // The single cyan pixel sits in the last column of the last row, so it appears in place
        // only if width, height and every row were decoded correctly.
        const testing_support::ShellResult result = testing_support::shell(
            pc.home() / "b", "convert -size " + std::to_string(width) + 'x' +
                                 std::to_string(height) + " xc:red -fill cyan -draw 'point " +
                                 std::to_string(width - 1) + ',' + std::to_string(height - 1) +
                                 "' -depth 8 ppm:- | " + writer + " > test.pcx");
        ASSERT_EQ(result.exitCode, 0) << result.errors;
    }

    void Show() {
        run([] { ShowPcxFile("b:\\test.pcx"); });
    }
};

TEST_F(PcxDisplay, ShowsAPictureInAModeThatSuitsIt) {
    struct Case {
        int Width;
        int Height;
        std::string Writer;
        machine::VideoMode Mode;
    };
    // Each picture gets a mode that holds it in both directions: 801 is too wide for 640, and the
    // four-plane file goes to a 16-colour mode. The odd widths matter because PCX rows are padded
    // to an even number of bytes, which must not show.
    const std::vector<Case> cases{
        {301, 199, "convert - -type Palette pcx:-", {320, 200, 256}},
        {640, 480, "ppmtopcx -8bit", {640, 480, 256}},
        {801, 500, "ppmtopcx -8bit", {1024, 768, 256}},
        {333, 401, "ppmtopcx -planes=4", {640, 480, 16}},
    };
    for (const Case& picture : cases) {
        SCOPED_TRACE(picture.Width);
        Make(picture.Width, picture.Height, picture.Writer);
        Show();
        ASSERT_EQ(pc.screen().mode(), picture.Mode) << pc.text();
        EXPECT_EQ(pc.colourAt(0, 0), Red);
        // The neighbour must still be red, or the cyan could be a smear or a shifted row.
        EXPECT_EQ(pc.colourAt(picture.Width - 2, picture.Height - 1), Red);
        EXPECT_EQ(pc.colourAt(picture.Width - 1, picture.Height - 1), Cyan);
    }
}

TEST_F(PcxDisplay, NamesTheStepThatFailed) {
    // No picture has been made yet, so reading the header is the first step to fail.
    Show();
    EXPECT_TRUE(pc.shows("pcxGetFileHeader error: -1 "));

    // This header can be read, but no display mode suits 24-bit colour.
    Make(40, 40, "ppmtopcx -24bit");
    Show();
    EXPECT_TRUE(pc.shows("Image requires different hardware: -"));

    // 400 bytes keep the 128-byte header whole and cut the picture short, so the failure comes
    // only while it is being drawn.
    Make(300, 200, "ppmtopcx -8bit | head -c 400");
    Show();
    EXPECT_TRUE(pc.shows("pcxFileDisplay error: -"));
}

} // namespace
} // namespace frontend
