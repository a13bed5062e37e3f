// Works out what the lights do at every corner of a scene.
#pragma once

#include <cstdint>

#include "standins/pipeline/model/model.h"

namespace standins {

enum class Facets : std::uint8_t { AsModelled, Everywhere };

// A face is lit on the side that the eye sees. Nothing casts a shadow, and light does not fade.
void shade(Scene& scene, Facets facets);

} // namespace standins
