// For tests of the real talo: an installation of its own, with the test card in C:\TALO.
#pragma once

#include <gmock/gmock.h>

#include "host/installation.h"
#include "platform/base/text.h"
#include "tests/host/process.h"
#include "tests/support/host.h"

class TaloTest : public testing::Test {
protected:
    TaloTest() {
        host::install(testing_support::templateFolder(), folder / "home");
        std::filesystem::copy_file(TEST_CARD, inStartDirectory("card.exe"));
        testing_support::writeHostFile(folder / "leaks", "leak:libdbus\n"); // SDL leaves it open
    }

    std::string inStartDirectory(const std::string& name) const {
        return folder / ("home/c/talo/" + name);
    }

    // The command for talo, away from the user's display and installation.
    std::string talo(const std::string& arguments, const std::string& settings = {}) const {
        return "env -u DISPLAY -u WAYLAND_DISPLAY -u DISPLAYCFG -u OKU -u CHKEXEC -u CHKMEM "
               "LSAN_OPTIONS=suppressions=" +
               folder / "leaks" +
               ":print_suppressions=0 "
               "SDL_AUDIODRIVER=none TALO_HOME=home " +
               settings + " " + (testing_support::binFolder() / "talo").string() + " " + arguments;
    }

    // Waits until the test card is up, and gives its process.
    int awaitCard() const {
        const auto pid = [&] { return testing_support::textSoFar(inStartDirectory("pid")); };
        testing_support::eventually([&] { return !pid().empty(); });
        return std::stoi(pid());
    }

    // Waits until these lines are the last that the test card has noted.
    testing::AssertionResult cardNotes(const std::string& lines,
                                       const std::string& file = "log") const {
        const auto log = [&] { return testing_support::textSoFar(inStartDirectory(file)); };
        const bool noted = testing_support::eventually([&] { return log().ends_with(lines); });
        return testing::AssertionResult(noted) << "The log:\n" << log();
    }

    testing_support::TemporaryFolder folder;
};
