// The sequence batch: a header, a labelled section for every selected frame, and a trailer.
#pragma once

#include <functional>
#include <string>

#include "apps/sequor/batch/scene.h"

namespace sequor {

// The whole text, so that no file is begun for a batch that is refused half-way. `progress` is
// called once for every frame that is visited.
std::string ComposeSequenceBatch(const BatchJob& job, Scene& scene,
                                 const std::function<void()>& progress);

} // namespace sequor
