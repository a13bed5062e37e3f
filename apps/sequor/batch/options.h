// The generation settings. They start from the defaults file on every run and are never saved.
#pragma once

#include <cstdint>
#include <string>

#include "apps/sequor/files/archive.h"
#include "frontend/common/defaults.h"

namespace sequor {

enum class Wireframes : std::uint8_t { None = 0, Plain = 1, Clipped = 2 };

// A perspective code is ten times the camera's angle-of-view distance. These have names.
namespace Perspective {
inline constexpr int None = 0;
inline constexpr int Maximum = 10;
inline constexpr int Default = 20;
inline constexpr int Normal = 27;
} // namespace Perspective

struct SequenceOptions {
    Wireframes WireframeMode = Wireframes::None;
    bool RenderedFlag = true;
    bool TapeMode = true; // a full batch, not a preview
    int OnlineMode = 0;
    bool DisplayEachFrame = false;
    ImageSize SequenceResolution{640, 480};
    int PerspectiveCode = Perspective::Default; // that of the defaults file
    int CurrentPerspective = Perspective::Default;
    std::string ArchiveDirBS; // as the batch's lines have it
    std::string SavingDir;
    std::string SavingDirBS;

    bool HasWireframes() const { return WireframeMode != Wireframes::None; }

    // False when the other settings forbid the change.
    [[nodiscard]] bool ToggleWireframes();
    [[nodiscard]] bool ToggleRendered();
};

SequenceOptions LoadSequenceDefaults(const frontend::DefaultsRecord& defaults,
                                     const frontend::PathSettings& paths);

} // namespace sequor
