// The default installation's files, a function and a source file for each topic.
#pragma once

#include "samples/template.h"

namespace samples {

// usrfl.oku, defaults.oku and tess.env.
void WriteSettings(const Template& target);

// default.lit, dusk.6rn, knot.tga and planet.pcx.
void WritePictures(const Template& target);

// txtrball._pl, and the diskette in drive A.
void WriteTextures(const Template& target);

// sales.wk1 and sales.dt1.
void WriteBarGraph(const Template& target);

// demo.seq, with its models, paths, light keys and background.
void WriteDemoSequence(const Template& target);

} // namespace samples
