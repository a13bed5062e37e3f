/*
 * Gives each test a known environment and turns exits and output into values that can be compared.
 */
#include "tests/tools/support/tool_fixture.h"

#include <cstdlib>
#include <numeric>

namespace testing_support {

ToolTest::ToolTest() {
    for (const char* setting : {"BLOCKMGR", "ERROR", "PACPATH", "STAMP"}) {
        unsetenv(setting);
    }
    // The channel stays open between messages, so without this a test would write where an earlier
    // one chose.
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

std::vector<std::string> intoReadersThatLeaveEarly(const std::string& writer) {
    const std::string bounded = "timeout 20 " + writer;
    // A pipeline ends with head's status, so the writer's travels through a file. With the FIFO,
    // head runs in the background and the writer's status is the last.
    return {"{ " + bounded + " /dev/stdout; echo $? >status; } | head -c 10; exit $(cat status)",
            "test -p fifo || mkfifo fifo; head -c 10 fifo & " + bounded + " fifo"};
}

} // namespace testing_support
