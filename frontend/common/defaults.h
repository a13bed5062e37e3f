// The rendering defaults: the fields of defaults.oku, in the work directory, that the front ends
// read. The rest of the record belongs to the defaults editor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frontend/common/user_paths.h"
#include "platform/base/bytes.h"

namespace frontend {

inline constexpr std::string_view DefaultsFile = "defaults.oku";

struct DefaultsRecord {
    static constexpr std::size_t Size = 303;

    // pillar's
    std::uint8_t AntiAliasType = 0;
    std::int16_t BarResolutionX = 0;
    std::int16_t BarResolutionY = 0;
    std::int16_t BarTransparency = 0; // 255 is opaque
    std::int16_t BarDepth = 0;
    std::int16_t BarSpacing = 0;
    std::uint8_t BaseType = 0; // 0 square, 1 none, 2 monument
    bool SaveWireframe = false;
    bool SaveRendered = false;
    bool SaveBase = false;
    bool SaveDataFile = false;

    // sequor's
    std::uint8_t WireframeMode = 0; // 0 none, 1 wire frames, 2 clipped ones
    bool RenderedFlag = false;
    bool TapeMode = false; // a full batch, not a preview
    std::uint8_t OnlineMode = 0;
    bool DisplayEachFrame = false;
    std::int16_t SequenceResolutionX = 0;
    std::int16_t SequenceResolutionY = 0;
    std::uint8_t PerspectiveCode = 0;

    // ferrow's
    bool PromptFlag = false;
};

DefaultsRecord ReadDefaultsRecord(const PathSettings& paths);

DefaultsRecord DecodeDefaults(base::ByteView record);

// For installations and tests. The editor's own bytes are zero.
base::Bytes EncodeDefaults(const DefaultsRecord& defaults);

} // namespace frontend
