/*
 * Multiplies the host's available physical pages by the page size.
 */
#include "platform/dos/memory.h"

#include <unistd.h>

namespace dos {

std::uint64_t freeMemory() { return ::sysconf(_SC_AVPHYS_PAGES) * ::sysconf(_SC_PAGESIZE); }

} // namespace dos
