/*
 * Keeps the open inputs as a stack and offers their packets to the actions. filterPackets reads
 * from the top source. An include packet makes takeInclude push a further source through
 * pacInclude, and the end of a source pops it, so that reading goes on behind the include packet.
 * A file is compared with the whole stack before it is pushed, which stops cycles, yet it may be
 * included again once it has been popped.
 */
#include "tools/lib/packet/packet_filter.h"

#include <algorithm>

#include "tools/lib/support/files.h"

namespace tools {

Ref<PacketFilter> newPacketFilter(std::optional<std::string_view> input,
                                  std::optional<std::string_view> output,
                                  std::optional<std::string_view> match) {
    const std::optional<Match> parsed = initMatch(match);
    if (!parsed) {
        Error("newPacketFilter: error parsing match string\n");
        return nullptr;
    }
    auto filter = newObject<PacketFilter>(*parsed);
    // The input is opened first, so that createOutput can see it and refuse to write over it.
    if ((input && !filter->pacInclude(*input)) || (output && !filter->createOutput(*output))) {
        return nullptr;
    }
    return filter;
}

// The filter must not be null. The exchange moves this reference into a temporary that lives until
// closeOutput has returned.
bool freePacketFilter(Ref<PacketFilter> filter) {
    return std::exchange(filter, nullptr)->closeOutput();
}

template <typename FileOrPath> bool PacketFilter::isReading(const FileOrPath& file) const {
    return std::ranges::any_of(
        sources_, [&](const Source& source) { return source.stream->file()->isSameAs(file); });
}

bool PacketFilter::pacInclude(std::string_view name) {
    std::optional<dos::File> file = openFD("PACPATH", name, Access::Read);
    if (!file) {
        return false;
    }
    const bool isStandardInput = namesStandardStream(name);
    // The flag catches a second "-" without relying on isSameAs.
    if (isReading(*file) ||
        (isStandardInput && std::ranges::any_of(sources_, &Source::isStandardInput))) {
        Error("pacInclude: '%s' includes itself\n", name);
        return false;
    }
    if (output_ && file->isSameAs(*output_->file())) {
        Error("pacInclude: '%s' is both input and output\n", name);
        return false;
    }
    // The user may name a device as the input, but a model may not: it need never end.
    if (!sources_.empty() && !isStandardInput && !file->isRegular()) {
        Error("pacInclude: '%s' is not a file\n", name);
        return false;
    }
    // This moves the file away, so every check on it has to come earlier.
    sources_.push_back(
        {fOpenStream(std::move(file), StreamBufferSize, StreamMode::Read), isStandardInput});
    return true;
}

bool PacketFilter::popSrcStream() {
    if (!sources_.empty()) {
        sources_.pop_back();
    }
    return sources_.empty();
}

bool PacketFilter::createOutput(std::string_view name) {
    // Checked by name before the file is created, since creating it could destroy what is still
    // being read.
    if (namesStandardStream(name) ? isReading(dos::File::standardOutput()) : isReading(name)) {
        Error("newPacketFilter: '%s' is both input and output\n", name);
        return false;
    }
    std::optional<dos::File> file = creatFD(name);
    if (!file) {
        return false;
    }
    output_ = fOpenStream(std::move(file), StreamBufferSize, StreamMode::Write);
    return true;
}

bool PacketFilter::closeOutput() {
    // Taking the stream out first means that a second call finds no output and gives true.
    const Ref<Stream> output = std::exchange(output_, nullptr);
    return !output || (output->alignDstStream() && output->closeStream());
}

bool PacketFilter::filterPackets(std::span<const Action> actions) {
    while (!sources_.empty()) {
        // This refers to the stream itself, not to its entry in sources_, so it stays valid when
        // an include makes the list grow.
        Stream& source = *sources_.back().stream;
        const std::optional<PacketHeader> header = getPacketHeader(source);
        if (!header) {
            if (source.failed()) {
                return false;
            }
            popSrcStream();
        } else if (!takePacket(source, *header, actions)) {
            // A stream that ends just in front of an item keeps quiet about it.
            if (source.ended() && !source.failed()) {
                Error("filterPackets: premature EOF\n");
            }
            return false;
        }
    }
    return true;
}

bool PacketFilter::takePacket(Stream& source, const PacketHeader& header,
                              std::span<const Action> actions) {
    const auto numBytes = static_cast<std::size_t>(header.numBytes);
    // Includes are handled before the match string is looked at, so it cannot deselect them.
    if (expandsIncludes_ && header.tag.major == Major::Include) {
        return takeInclude(source, numBytes);
    }
    if (match_.selects(header.tag)) {
        for (const Action& action : actions) {
            if (action.pattern.fits(header.tag)) {
                // The first fitting action has the packet to itself: nothing is copied afterwards,
                // so a handler that wants it in the output must write it.
                return action.handler(source, output_.get(), header);
            }
        }
    }
    return output_ && copiesUnhandled_ ? copyPacket(source, *output_, header)
                                       : source.skipItem(numBytes);
}

bool PacketFilter::takeInclude(Stream& source, std::size_t numBytes) {
    // The name has to lie in the buffer as a whole, which limits it to StreamBufferSize bytes.
    const auto body = source.nextFetchItem(numBytes);
    if (!body) {
        return false;
    }
    const std::string name = base::ByteReader(*body).text(numBytes);
    // The include packet is finished before the new source goes on top, so this source later
    // resumes at the next header.
    source.consume(numBytes);
    return name.empty() || pacInclude(name);
}

} // namespace tools
