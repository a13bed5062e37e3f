/*
 * Prints a pool's item counts, but stays silent while an exception, such as the Exit thrown by
 * ourExit, is unwinding the stack.
 */
#include "tools/lib/support/block_mgr.h"

#include <exception>

#include "tools/lib/support/settings.h"

namespace tools {

void reportBlockStatistics(std::size_t allocated, std::size_t free, std::size_t used) {
    if (std::uncaught_exceptions() == 0) {
        ReportStream("BLOCKMGR")
            .print(formatted("BlockMgr: items allocated %d, free %d, used %d\n", allocated, free,
                             used));
    }
}

} // namespace tools
