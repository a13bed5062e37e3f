// The default installation's files, a function and a source file for each topic.
#pragma once

#include "samples/template.h"

namespace samples {

// usrfl.oku, defaults.oku and tess.env.
void WriteSettings(const Template& target);

} // namespace samples
