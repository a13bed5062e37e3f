// The two files in the current directory through which one pass hands its image to the next.
#pragma once

#include <string_view>

#include "tools/meldar/options.h"

namespace meldar {

inline constexpr std::string_view PassInput = "TMP1.6rn";
inline constexpr std::string_view PassOutput = "TMP2.6rn";

// True when the path leads to one of the two, whether or not that exists yet.
bool isTemporary(std::string_view path);

// PassOutput becomes PassInput. Exits with 17 when it cannot.
void handOnPassOutput();

// Spares one that is the run's input or output, and ignores failure.
void removeTemporaries(const Options& options);

} // namespace meldar
