// The lights of a frame: each light entry runs from its first key through its second to its third.
#pragma once

#include <array>
#include <optional>

#include "apps/sequor/batch/batch_text.h"
#include "apps/sequor/files/archive.h"
#include "apps/sequor/files/run_sheet.h"

namespace sequor {

// Three lists of one length.
using LightKeys = std::array<LightList, 3>;

// Nothing without a first key file. The first key stands in for one that is missing or has another
// number of lights, and without a third the light does not change at all.
std::optional<LightKeys> LoadLightKeys(const Archive& archive, const RunSheetEntry& entry);

// At frame `index` of `count`. The positions of local lights are left to the caller.
LightList InterpolateLights(const LightKeys& keys, int index, int count);

// The lines that make templt1, the argument file of lampset.
void WriteLightList(BatchText& batch, const LightList& lights);

} // namespace sequor
