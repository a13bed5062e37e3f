/*
 * Measures time from the moment that initTime records, and writes it with the memory counts as
 * stamps. initTime must come first: until then stamps go nowhere and times count from the clock's
 * own zero. The clock is chosen by the current tool at each reading, so a difference makes sense
 * when both readings use the same one.
 */
#include "tools/lib/support/timer.h"

#include <array>

#include "tools/lib/support/format.h"
#include "tools/lib/support/memory.h"
#include "tools/lib/support/settings.h"

namespace tools {
namespace {

ReportStream stampStream;
Hundredths begTime;

// Elapsed time comes from a steady clock, which neither midnight nor summer time disturbs.
Hundredths readClock() {
    using namespace std::chrono;
    if (currentTool().clock == Clock::TimeOfDay) {
        return duration_cast<Hundredths>(steady_clock::now().time_since_epoch());
    }
    using Ticks = duration<std::clock_t, std::ratio<1, CLOCKS_PER_SEC>>;
    // The cast drops what is below a hundredth: at 1000 ticks a second, 1239 ticks give 123.
    return duration_cast<Hundredths>(Ticks(std::clock()));
}

std::string_view monthName(int monthsSinceJanuary) {
    constexpr std::array<std::string_view, 12> Names = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A negative month becomes a huge index, so it too falls to the last name.
    const auto index = static_cast<std::size_t>(monthsSinceJanuary);
    return index < Names.size() ? Names[index] : Names.back();
}

} // namespace

void initTime() {
    stampStream = ReportStream("STAMP");
    begTime = readClock();
}

Hundredths getTime() { return readClock() - begTime; }

std::string asciiTime() {
    return formatted("%7.2f", std::chrono::duration<double>(getTime()).count());
}

// Busy, because a processor clock stands still during sleep.
void waitTime(Hundredths duration) {
    const Hundredths end = getTime() + duration;
    while (getTime() < end) {
        // Gives Ctrl-C a chance to end the wait.
        dos::checkInterruption();
    }
}

void stamp(std::optional<std::string_view> message) {
    std::string line =
        formatted("%s secs: %8ld curr, %8ld high", asciiTime(), byteCnt(), highCnt());
    if (message) {
        line += formatted(",  %s", *message);
    }
    stampStream.print(line + '\n');
}

std::string asciiDate() {
    const std::time_t now = std::time(nullptr);
    return asciiDate(*std::localtime(&now), currentTool().clock);
}

std::string asciiDate(const std::tm& date, Clock clock) {
    const std::string_view format =
        clock == Clock::TimeOfDay ? "%s %2d %2d:%02d:%02d %4d" : "%s %2d %02d:%02d:%02d %d\n";
    // tm_year counts from 1900, so 92 is printed as 1992.
    return formatted(format, monthName(date.tm_mon), date.tm_mday, date.tm_hour, date.tm_min,
                     date.tm_sec, date.tm_year + 1900);
}

} // namespace tools
