/*
 * Brings the state back to the user's defaults for a new graph, replacing codes and numbers that
 * are out of range. Each part is built afresh, so members that are not named return to their
 * initial values, except those that are copied over from the old state.
 */
#include "apps/pillar/dialogs/state.h"

#include <algorithm>

namespace pillar {
namespace {

// An unknown code keeps the type that the graph has now.
BaseType BaseTypeOf(std::uint8_t code, BaseType otherwise) {
    switch (code) {
    case 0: return BaseType::Square;
    case 1: return BaseType::None;
    case 2: return BaseType::Monument;
    default: return otherwise;
    }
}

AntiAliasing AntiAliasingOf(std::uint8_t code) {
    return code < AntiAliasingTypes ? static_cast<AntiAliasing>(code) : AntiAliasing::None;
}

// Clamped before the cast, which would turn 300 into 44 instead of 255.
std::uint8_t OpacityOf(int word) {
    return static_cast<std::uint8_t>(std::clamp<int>(word, Clear, Opaque));
}

} // namespace

void ResetBarGraph(BarGraphState& state, const frontend::DefaultsRecord& defaults) {
    // Heights stand until new ones are entered.
    state.Graph = {
        .EnteredHeights = state.Graph.EnteredHeights,
        .Heights = state.Graph.Heights,
        .BaseLetter = BaseTypeOf(defaults.BaseType, state.Graph.BaseLetter),
    };
    // The margins, the thickness and the shader kind fall back to their initial values. The slab's
    // offset and the base's colour carry over.
    state.Design = {
        .Depth = defaults.BarDepth,
        .Spacing = defaults.BarSpacing,
        .BaseTopOffset = state.Design.BaseTopOffset,
        .Transparency = OpacityOf(defaults.BarTransparency),
        .BaseColour = state.Design.BaseColour,
    };
    state.Render = {
        .AntiAliasSetting = AntiAliasingOf(defaults.AntiAliasType),
        .RenderResolution = {defaults.BarResolutionX, defaults.BarResolutionY},
    };
    state.Save = {
        .Wireframe = defaults.SaveWireframe,
        .Rendered = defaults.SaveRendered,
        .Base = defaults.SaveBase,
        .Data = defaults.SaveDataFile,
    };
    state.CurrentFileName.clear();
    state.LoadedFromFile = false;
    state.CanSave = false;
    // A graph that has not been made yet has nothing to lose.
    state.NothingUnsaved = true;
}

} // namespace pillar
