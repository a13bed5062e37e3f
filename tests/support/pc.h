// The test driver: a machine without a screen on a fresh installation, and a user at its keyboard
// and mouse. Everything that acts or looks first waits until the program waits or has ended, so no
// test sleeps. While a Pc lives, the dos:: functions of the test itself work on its drives.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "platform/base/keys.h"
#include "platform/dos/boot.h"
#include "platform/dos/directory.h"
#include "platform/dos/file.h"
#include "platform/machine/machine.h"
#include "tests/support/host.h"

namespace testing_support {

using machine::Buttons;

// Puts a program of that DOS path in place that runs these lines of sh.
void installScript(std::string_view path, std::string_view lines);

class Pc {
public:
    // In C:\TALO with talo's environment. Host variables set while it lives are put back after it;
    // the PC's environment is seeded afresh by each Pc.
    Pc();
    ~Pc();
    Pc(const Pc&) = delete;
    Pc& operator=(const Pc&) = delete;

    // --- Running

    // A real program, found as talo finds it: start("ferrow"), start("command", "/c dir").
    void start(std::string_view program, std::string_view arguments = {});

    // Code under test, on a thread of this process with the console initialised. What it throws
    // comes out of finish().
    void start(std::function<void()> code);

    bool ended();

    // The exit word of a program that has ended. Throws, showing the screen, if it waits instead.
    int finish();

    int run(std::string_view program, std::string_view arguments = {});

    // One line through the command processor; gives its exit word.
    int command(std::string_view line);

    // Closes the suite as closing the window does, and waits for the end.
    void switchOff();

    // For the running program, or the next one, and its children: no file grows beyond `bytes`.
    void fillDisk(std::uint64_t bytes = 0);

    // --- Acting

    // One key after the other; "\r" is Enter. Codes from 128 up are Key::Up and its like.
    void press(std::string_view keys);
    void press(char key) { press(std::string_view(&key, 1)); }

    // Into the keyboard buffer at once, whatever the program is doing.
    void typeAhead(std::string_view keys);

    void pressCtrlC();

    void pointAtCell(int column, int row);
    void pointAtPixel(int x, int y); // of the current mode, y downward
    void pointAt(machine::Place place);
    void setButtons(Buttons buttons);
    void click(Buttons buttons = Buttons::Left);

    // --- Looking

    const machine::Screen& screen();
    base::Cell cell(int column, int row) { return screen().cell(column, row); }
    std::string row(int row) { return screen().rowText(row); }
    std::string textAt(int column, int row, int length);
    int pixel(int x, int y);
    base::Rgb colourAt(int x, int y); // intensities 0..255
    int tonesPlayed();

    // The text screen, or the captions of a graphics screen, a line each.
    std::string text();

    // EXPECT_TRUE(pc.shows("...")) prints the screen when it fails.
    ::testing::AssertionResult shows(std::string_view part);

    const std::filesystem::path& home() const { return folder_.path(); }

private:
    bool hasEnded() const;
    void prepareStart();
    void settle();

    SavedEnvironment environment_;
    TemporaryFolder folder_;
    machine::Owner owner_;
    machine::Machine& machine_;
    std::optional<dos::BootedProgram> program_;
    std::optional<std::uint64_t> fileSizeLimit_;
    std::thread code_;
    std::atomic<bool> codeRuns_ = false;
    std::exception_ptr codeFailure_;
};

} // namespace testing_support
