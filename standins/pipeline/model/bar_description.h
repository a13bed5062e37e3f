// The text in which pillar describes a bar graph: counts, vertices, faces and shaders.
#pragma once

#include <string_view>

#include "standins/pipeline/model/model.h"

namespace standins {

// Throws std::runtime_error, naming the line, when the text is no such description.
Model parseBarDescription(std::string_view text);

} // namespace standins
