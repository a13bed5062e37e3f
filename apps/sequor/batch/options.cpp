/*
 * Loads the generation settings from the defaults and paths, and guards the two switches that
 * decide which kinds of image a batch makes.
 */
#include "apps/sequor/batch/options.h"

#include <algorithm>

#include "frontend/common/text.h"

namespace sequor {

bool SequenceOptions::ToggleWireframes() {
    // Wireframes cannot be added to a rendered job, and a preview cannot drop its plain ones.
    if ((RenderedFlag && !HasWireframes()) || (!TapeMode && WireframeMode == Wireframes::Plain)) {
        return false;
    }
    // Switching on always gives Plain; Clipped can be switched off here but not chosen again.
    WireframeMode = HasWireframes() ? Wireframes::None : Wireframes::Plain;
    return true;
}

bool SequenceOptions::ToggleRendered() {
    // Plain wireframes must go before rendering can be switched on, while clipped ones may stay.
    if (WireframeMode == Wireframes::Plain && !RenderedFlag) {
        return false;
    }
    RenderedFlag = !RenderedFlag;
    return true;
}

SequenceOptions LoadSequenceDefaults(const frontend::DefaultsRecord& defaults,
                                     const frontend::PathSettings& paths) {
    constexpr int MaxDirectoryLength = 80;
    const std::string archiveDirBS = frontend::Cut(paths.ArchiveDirBS, MaxDirectoryLength);
    // A stored wireframe mode above 2 becomes Clipped. Frames are saved in the archive directory
    // to begin with.
    return {
        .WireframeMode = std::min(Wireframes{defaults.WireframeMode}, Wireframes::Clipped),
        .RenderedFlag = defaults.RenderedFlag,
        .TapeMode = defaults.TapeMode,
        .OnlineMode = defaults.OnlineMode,
        .DisplayEachFrame = defaults.DisplayEachFrame,
        .SequenceResolution = {defaults.SequenceResolutionX, defaults.SequenceResolutionY},
        .PerspectiveCode = defaults.PerspectiveCode,
        .CurrentPerspective = defaults.PerspectiveCode,
        .ArchiveDirBS = archiveDirBS,
        .SavingDir = frontend::Cut(paths.ArchiveDir, MaxDirectoryLength),
        .SavingDirBS = archiveDirBS,
    };
}

} // namespace sequor
