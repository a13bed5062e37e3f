// What pillar keeps while it runs.
#pragma once

#include <string>

#include "apps/pillar/graph/bar_graph.h"
#include "apps/pillar/graph/render_settings.h"
#include "frontend/common/defaults.h"

namespace pillar {

// Which files a save makes.
struct SaveFlags {
    bool Wireframe = false; // the model of the bars
    bool Rendered = false;
    bool Base = false;
    bool Data = false;

    bool All() const { return Wireframe && Rendered && Base && Data; }
    bool Any() const { return Wireframe || Rendered || Base || Data; }
};

struct BarGraphState {
    BarGraph Graph;
    BarDesign Design;
    RenderChoices Render;
    SaveFlags Save;

    std::string CurrentFileName;
    bool LoadedFromFile = false;
    bool GraphMade = false; // the work directory holds the current graph's models
    bool CanSave = false;   // a graph was generated since the last reset
    bool NothingUnsaved = true;
};

// Begins a new graph from the user's defaults.
void ResetBarGraph(BarGraphState& state, const frontend::DefaultsRecord& defaults);

} // namespace pillar
