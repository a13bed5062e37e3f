// Runs a tool over a PacFile: includes are read in place, selected packets go to the first action
// that fits them, and all others are copied to the output.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "tools/lib/packet/match.h"
#include "tools/lib/packet/packet.h"

namespace tools {

// The header has been taken from the source; the handler takes the body. False stops the run.
// There is no output when the filter has none.
using PacketHandler = std::function<bool(Stream& source, Stream* output, const PacketHeader&)>;

struct Action {
    TagPattern pattern;
    PacketHandler handler;
};

class PacketFilter final : public Object {
public:
    explicit PacketFilter(const Match& match) : match_(match) {}

    // True at the end of all sources, false at the first failure.
    [[nodiscard]] bool filterPackets(std::span<const Action> actions);

    // The file, found as it is named or in the directory PACPATH, is read before the rest of the
    // present source. One that is being read or written already is refused.
    [[nodiscard]] bool pacInclude(std::string_view name);

    // Gives whether no source is left.
    bool popSrcStream();

    // Refuses a file that is being read.
    [[nodiscard]] bool createOutput(std::string_view name);

    // Pads the output and closes it. False when any of it could not be written.
    [[nodiscard]] bool closeOutput();

    // Off: packets that no action takes are skipped.
    void copyNoMatchPackets(bool on) { copiesUnhandled_ = on; }

    // Off: an include packet is a packet like any other.
    void expandIncludes(bool on) { expandsIncludes_ = on; }

private:
    struct Source {
        Ref<Stream> stream;
        bool isStandardInput = false;
    };

    bool takePacket(Stream& source, const PacketHeader& header, std::span<const Action> actions);
    bool takeInclude(Stream& source, std::size_t numBytes);
    template <typename FileOrPath> bool isReading(const FileOrPath& file) const;

    Buffer<Source> sources_; // the last one is being read
    Ref<Stream> output_;
    Match match_;
    bool expandsIncludes_ = true;
    bool copiesUnhandled_ = true;
};

// "-" is standard input or output. None when the match string is refused or a file does not open.
Ref<PacketFilter> newPacketFilter(std::optional<std::string_view> input,
                                  std::optional<std::string_view> output,
                                  std::optional<std::string_view> match = std::nullopt);

// The end of a run that has gone well: gives whether the output is complete.
[[nodiscard]] bool freePacketFilter(Ref<PacketFilter> filter);

} // namespace tools
