// Timing stamps, which the setting STAMP switches on, and the date as text. The current tool
// chooses the clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "tools/lib/support/tool.h"

namespace tools {

using Hundredths = std::chrono::duration<std::int64_t, std::centi>;

void initTime();

// The time since initTime, and the same as "%7.2f" seconds.
Hundredths getTime();
std::string asciiTime();

void waitTime(Hundredths duration);

// A line with the time, the bytes held now and at most, and the message.
void stamp(std::optional<std::string_view> message = std::nullopt);

// The local date and time, from the month's name on.
std::string asciiDate();
std::string asciiDate(const std::tm& date, Clock clock);

} // namespace tools
