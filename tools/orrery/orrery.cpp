/*
 * Passes the input through a packet filter that calls a Transformer's actions, with one exit code
 * for failing to set up and another for failing later.
 */
#include "tools/orrery/orrery.h"

#include "tools/orrery/options.h"
#include "tools/orrery/transformer.h"

namespace orrery {

int run(const dos::Arguments& arguments) {
    const Options options = readOptions(arguments);
    auto filter = tools::newPacketFilter(options.input, options.output, options.match);
    if (!filter) {
        tools::ourExit(NoFilter);
    }
    Transformer transformer(options);
    // The filter is freed here only after all packets succeeded, and a failure then counts like a
    // failed packet.
    if (!filter->filterPackets(transformer.actions()) || !freePacketFilter(std::move(filter))) {
        tools::ourExit(FilterFailed);
    }
    return tools::ExitCode::Success;
}

} // namespace orrery
