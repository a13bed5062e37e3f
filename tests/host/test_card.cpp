// A program that shows a known screen, and notes keys and clicks in the file LOG and the mouse's
// way in PLACES. F1 to F5 enter the graphics modes, F9 plays a tone, and F10 ends it with exit
// code 42.
#include <unistd.h>

#include <array>

#include "platform/console/console.h"
#include "platform/devices/mouse.h"
#include "platform/dos/program.h"
#include "platform/kit/gx.h"

namespace {

using namespace kit;

// Appending keeps the earlier notes, so a test can check a whole sequence of keys and clicks in
// its order.
void note(const std::string& line, std::string_view file = "log") {
    dos::File::append(file).write(line + "\n");
}

void showText() {
    console::setTextColour(Colour::Yellow);
    console::setBackground(Colour::Blue);
    // The bytes are DOS characters, which the host has to show as "╔═╗ café ◄─┘".
    console::write("\xC9\xCD\xBB caf\x82 \x11\xC4\xD9");
    console::putCell(1, 3, {'\xDB', {Colour::White, Colour::Black, true}});
    console::putCell(80, 25, {'Z', {Colour::White, Colour::Red}});
    // Comes last because writing moves the cursor too, and the tests look for it at column 10, row
    // 5.
    console::moveTo(10, 5);
}

// Green, but for a red top-left quarter.
void showPicture(int displayType) {
    gxSetChipset(chipVESA);
    gxSetDisplay(displayType);
    gxSetMode(GxMode::Graphics);
    gxFillStyle(gxSolidFill, static_cast<int>(Colour::Green));
    gxBox(0, 0, gxMaxX(), gxMaxY(), GxBoxStyle::Fill);
    gxFillStyle(gxSolidFill, static_cast<int>(Colour::Red));
    // Half of the highest coordinate, rounded down: in 640 columns 639 / 2 = 319, so red ends
    // there and green begins at 320. The window test checks both sides of that border.
    gxBox(0, 0, gxMaxX() / 2, gxMaxY() / 2, GxBoxStyle::Fill);
    gxSetColor(static_cast<int>(Colour::White));
    gxMoveTo(0, gxMaxY() - 20);
    gxText("Width " + std::to_string(gxMaxX() + 1));
}

// False at F10.
bool obeyKey() {
    constexpr std::array Displays{gxVga640x480x16, gxVga320x200x256, gxVesa640x480x256,
                                  gxEga640x350x16, gxVesa1024x768x256};
    // An extended key comes as two codes, so the second must be read at once or it would pass for
    // a key of its own.
    const char code = console::readKey();
    if (code != Key::Extended) {
        note("key " + std::to_string(code));
        return true;
    }
    const char scanCode = console::readKey();
    const char key = Key::fromScanCode(scanCode);
    if (key >= Key::function(1) && key <= Key::function(5)) {
        // F1 to F5 give 0 to 4, which stays within the five displays.
        showPicture(Displays[key - Key::function(1)]);
    } else if (key == Key::function(9)) {
        console::playTone(441, std::chrono::milliseconds(100));
    }
    // Noted only after the key has been obeyed: whoever sees "scan 59" knows that F1's picture has
    // been drawn.
    note("scan " + std::to_string(scanCode));
    return key != Key::function(10);
}

void watchUser() {
    mouse::State before = mouse::read();
    // While no key waits, the loop goes on to the mouse without calling obeyKey(), which would
    // block. It ends only when obeyKey() has read F10.
    while (!console::keyWaiting() || obeyKey()) {
        const mouse::State now = mouse::read();
        if (now.x != before.x || now.y != before.y) {
            note("at " + std::to_string(now.x) + " " + std::to_string(now.y), "places");
        }
        if (now.buttons != before.buttons) {
            note("buttons " + std::to_string(now.buttons));
        }
        before = now;
    }
}

} // namespace

int main(int argc, char** argv) {
    return dos::programMain(argc, argv, [](const dos::Arguments&) {
        console::initialise();
        mouse::setRanges(1000, 1000);
        showText();
        // Written once the screen is drawn and the mouse ranges are set, so the file also tells a
        // test that card is ready.
        dos::writeFile("pid", std::to_string(getpid()));
        try {
            watchUser();
        } catch (const dos::Shutdown&) {
            note("unwound");
            // Passed on, so that the shutdown continues to programMain and does not end as code
            // 42, which stands for F10 alone.
            throw;
        }
        return 42;
    });
}
