// A PC with a front end's state on it, for tests of the library and of what is built on it.
#pragma once

#include <string_view>

#include "frontend/common/workstation.h"
#include "tests/support/pc.h"

namespace testing_support {

class FrontEndTest : public ::testing::Test {
protected:
    FrontEndTest() { station.Paths = frontend::LoadUserPaths(); }

    void run(std::function<void()> code);

    // To exactly that pixel, y upward, in any mode.
    void pointTo(int x, int y);

    // The colours of the cells from there on, a hexadecimal digit each.
    std::string inkAt(int column, int row, int length);
    std::string paperAt(int column, int row, int length);

    frontend::Workstation station; // outlives the code that the PC runs
    Pc pc;
};

} // namespace testing_support
