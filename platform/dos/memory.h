// How much memory there is for programs.
#pragma once

#include <cstdint>

namespace dos {

// In bytes. Programs have address spaces of their own, so it is what the host has free.
std::uint64_t freeMemory();

} // namespace dos
