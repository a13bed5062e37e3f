// The SPECIAL EFFECTS MENU, which comes before every render.
#pragma once

#include <optional>
#include <string>

#include "apps/pillar/graph/render_settings.h"
#include "frontend/common/workstation.h"

namespace pillar {

// What holds for one render only.
struct RenderOrder {
    std::string BackgroundName; // of an image in the archive; empty for none
};

// Nothing when the user wants no render. The choices hold either way.
std::optional<RenderOrder> RunSpecialEffectsMenu(frontend::Workstation& station,
                                                 RenderChoices& choices);

} // namespace pillar
