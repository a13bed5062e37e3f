/*
 * Runs small bodies through runTool to see what it adds around them: stamps, the banner, and exit
 * codes for usage and interruption. The body's result is the run's result unless one of these
 * steps in. The timer tests need only a ToolScope, because the clock is a property of the tool.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "tests/tools/support/tool_fixture.h"
#include "tools/lib/support/memory.h"
#include "tools/lib/support/timer.h"
#include "tools/lib/support/tool.h"

namespace tools {
namespace {

using namespace testing_support;
using ::testing::MatchesRegex;

constexpr Tool Demo = {
    .name = "demo", .version = "V1", .productLine = "Suite %s x", .usage = "usage\n"};

using ToolRun = QuietToolTest;

TEST_F(ToolRun, StampsShowSecondsBytesAndTheirMessage) {
    const auto body = [](const dos::Arguments&) {
        const Buffer<char> held(1234);
        stamp();
        return 10;
    };
    const auto run = [&] { EXPECT_EQ(runTool(Demo, {}, body), 10); };
    EXPECT_EQ(outputOf(run), "");

    setenv("STAMP", "stdout", 1);
    // The begin and end stamps show 0 bytes because the buffer lives only inside the body; the
    // stamp between them counts its 1234. The peak depends on earlier tests and is left open.
    EXPECT_THAT(outputOf(run), MatchesRegex(R"(   .\... secs:        0 curr, .{8} high,  demo begin
   .\... secs:     1234 curr, .{8} high
   .\... secs:        0 curr, .{8} high,  demo end
)"));
}

TEST_F(ToolRun, BannerIsFollowedByTheUsage) {
    // version does not return here: its banner is followed by the usage and the run ends with 90,
    // which is why the body needs no return value.
    EXPECT_EQ(runTool(Demo, {}, [](const dos::Arguments&) -> int { version({"more"}); }), 90);
    EXPECT_EQ(messages(), "demo\n\tSuite V1 x\n\tmore\n\nusage\n");
}

TEST_F(ToolRun, InterruptionGivesNineOnlyToAToolThatHandlesIt) {
    const auto interrupted = [](const dos::Arguments&) -> int { throw dos::Break(); };
    EXPECT_THROW(runTool(Demo, {}, interrupted), dos::Break);
    EXPECT_EQ(runTool({.handlesInterrupt = true}, {}, interrupted), 9);
}

TEST_F(ToolRun, InterruptionBehindTheLastReadStillGivesNine) {
    // raise gives 0 when it succeeds, so the body itself ends normally with 0. The 9 shows that
    // the signal is still noticed after the body is done.
    const auto interruptedLate = [](const dos::Arguments&) { return std::raise(SIGINT); };
    EXPECT_EQ(runTool({.handlesInterrupt = true}, {}, interruptedLate), 9);
}

TEST(Timer, WaitingAdvancesEitherClock) {
    for (const Clock clock : {Clock::TimeOfDay, Clock::Processor}) {
        const ToolScope tool({.clock = clock});
        initTime();
        waitTime(Hundredths(2));
        EXPECT_GE(getTime().count(), 2);
        // The bound of 30 seconds leaves room for a slow machine and still catches a clock that
        // was not reset or counts in another unit.
        EXPECT_LT(getTime().count(), 3000);
    }
}

TEST(Timer, EachClockHasItsFormOfDate) {
    // tm counts months from 0 and years from 1900, so 2 and 92 are March 1992.
    const std::tm date{
        .tm_sec = 9, .tm_min = 7, .tm_hour = 4, .tm_mday = 5, .tm_mon = 2, .tm_year = 92};
    EXPECT_EQ(asciiDate(date, Clock::TimeOfDay), "Mar  5  4:07:09 1992");
    EXPECT_EQ(asciiDate(date, Clock::Processor), "Mar  5 04:07:09 1992\n");
}

} // namespace
} // namespace tools
