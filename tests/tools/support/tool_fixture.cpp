#include "tests/tools/support/tool_fixture.h"

#include <cstdlib>
#include <numeric>

namespace testing_support {

ToolTest::ToolTest() {
    for (const char* setting : {"BLOCKMGR", "ERROR", "PACPATH", "STAMP"}) {
        unsetenv(setting);
    }
    tools::resetErrorChannel();
}

std::optional<int> exitCodeOf(const std::function<void()>& work) {
    try {
        work();
        return std::nullopt;
    } catch (const tools::Exit& exit) {
        return exit.code;
    }
}

std::string outputOf(const std::function<void()>& work) {
    ::testing::internal::CaptureStdout();
    work();
    return ::testing::internal::GetCapturedStdout();
}

base::Bytes counting(std::size_t size) {
    base::Bytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), 0);
    return bytes;
}

} // namespace testing_support
