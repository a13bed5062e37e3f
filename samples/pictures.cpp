// The default lights, and the archive's images: a background, a Targa file and a PCX file.
#include <cmath>

#include "samples/models.h"
#include "samples/painting.h"
#include "samples/samples.h"
#include "standins/pipeline/model/model_file.h"
#include "standins/pipeline/model/shading.h"
#include "standins/pipeline/picture/merged.h"
#include "standins/pipeline/picture/palette.h"
#include "standins/pipeline/render/rendering.h"

namespace samples {
namespace {

using standins::mix;
using standins::Picture;
using standins::Pixel;

constexpr Size ScreenSize{640, 480};

// Ranges of hills, each nearer and darker than the last, against an evening sky.
Tint Dusk(float x, float y) {
    Tint colour = mix(Tint::of({12, 20, 62}), Tint::of({88, 78, 150}), Ramp(-0.1F, 0.55F, y));
    colour = mix(colour, Tint::of({250, 170, 110}), Ramp(0.35F, 0.8F, y));
    // The farthest range is painted first, so that the nearer ones cover it.
    for (const float nearness : {0.0F, 0.45F, 1.0F}) {
        // Nearness picks another row of the noise, which gives each range its own outline. The
        // ridge lies at 0.6 to 0.8 of the height for the farthest range and at 0.77 to 0.97 for
        // the nearest.
        const float ridge = 0.6F + 0.17F * nearness + 0.2F * Noise(x / 2, nearness * 0.7F, 7);
        const Tint hill = mix(Tint::of({125, 92, 135}), Tint::of({22, 24, 52}), nearness);
        // The rise of 0.004 is about two of the 480 lines, enough to soften the edge.
        colour = mix(colour, hill, Ramp(ridge - 0.002F, ridge + 0.002F, y));
    }
    return colour;
}

// The shape straight ahead of the eye, in the default lights.
standins::Scene Staged(const Shape& shape, float distance) {
    // The shape is moved before it is shaded, so that shade finds it where it will be seen.
    standins::Scene scene{.model = {Moved(shape, {0, 0, distance}), DefaultLights()}};
    shade(scene, standins::Facets::AsModelled);
    return scene;
}

// Uses the picture up: a Painting, for one, cannot start again at its first line.
std::vector<Pixel> AllPixels(Picture& picture) {
    const auto [width, height] = picture.size();
    std::vector<Pixel> pixels(width * height);
    for (std::span rest = pixels; !rest.empty(); rest = rest.subspan(width)) {
        picture.readLine(rest.first(width));
    }
    return pixels;
}

// Uncompressed with 32 bits a pixel, the bottom line first.
base::Bytes EncodeTarga(Picture& picture) {
    constexpr std::uint8_t TrueColour = 2;
    constexpr std::uint8_t OpacityBits = 8;
    const auto [width, height] = picture.size();
    base::ByteWriter file;
    // The header is 18 bytes long. Its last byte holds the number of opacity bits and leaves the
    // origin bits at 0, which stands for bottom left, hence the loop from the last line up.
    file.seek(2).u8(TrueColour).seek(12).u16(width).u16(height).u8(32).u8(OpacityBits);

    const std::vector<Pixel> pixels = AllPixels(picture);
    for (int y = height - 1; y >= 0; --y) {
        for (const Pixel pixel : std::span(pixels).subspan(y * width, width)) {
            file.u8(pixel.blue).u8(pixel.green).u8(pixel.red).u8(pixel.opacity);
        }
    }
    return file.bytes();
}

// Five bytes of 7 become C5 07, a lone 7 stays 07, and a lone C1 becomes C1 C1, since a reader
// would otherwise take it for a run mark. Runs end with the line because each line is packed by
// itself.
void PutPcxLine(base::ByteWriter& file, base::ByteView line) {
    constexpr std::uint8_t RunMark = 0xC0;
    // The count shares its byte with the mark and has the low six bits. A line of 640 equal pixels
    // takes ten runs of 63 and one of 10.
    constexpr std::size_t LongestRun = 63;
    while (!line.empty()) {
        std::size_t count = 1;
        while (count < std::min(line.size(), LongestRun) && line[count] == line[0]) {
            ++count;
        }
        if (count > 1 || line[0] >= RunMark) {
            file.u8(RunMark | count);
        }
        file.u8(line[0]);
        line = line.subspan(count);
    }
}

// Version 5, in runs, with one plane of 8 bits and the palette at the end. The width must be even.
base::Bytes EncodePcx(Picture& picture) {
    constexpr std::uint8_t PaletteMark = 12;
    const auto [width, height] = picture.size();
    std::vector<Tint> tints;
    for (const Pixel pixel : AllPixels(picture)) {
        // The palette has no room for opacity, so what is kept is the colour as seen over black.
        tints.push_back(standins::Layer::of(pixel).overBlack);
    }
    const base::Palette palette = paletteFor(tints);
    const base::Bytes indices = dither(tints, width, palette);

    base::ByteWriter file;
    // The corners are inclusive, so 640 x 480 is stored as 639 and 479.
    file.u8(10).u8(5).u8(1).u8(8).seek(8).u16(width - 1).u16(height - 1);
    // One plane, the bytes in a line, and 1 for a colour palette. The pixels start at byte 128.
    file.seek(65).u8(1).u16(width).u16(1).seek(128);
    for (int y = 0; y < height; ++y) {
        PutPcxLine(file, std::span(indices).subspan(y * width, width));
    }
    // Readers look for this mark 769 bytes before the end, so nothing may follow the 256 colours.
    file.u8(PaletteMark);
    for (const base::Rgb entry : palette) {
        const base::Rgb colour = fromPaletteRange(entry);
        file.u8(colour.red).u8(colour.green).u8(colour.blue);
    }
    return file.bytes();
}

} // namespace

void WritePictures(const Template& target) {
    constexpr Size Samples{4, 4};

    for (const std::string_view folder : {StartFolder, WorkFolder}) {
        target.Write(folder, "default.lit", standins::encodeModel({.lights = DefaultLights()}));
    }

    Painting background(ScreenSize, Dusk);
    save(background, target.PathOf(ArchiveFolder, "dusk.6rn"), "make_samples");

    standins::Rendering knot(Staged(GoldenKnot(), 8000), ScreenSize, Samples);
    target.Write(ArchiveFolder, "knot.tga", EncodeTarga(knot));

    // A second Painting is needed, since saving the background has read the first to its end.
    Painting sky(ScreenSize, Dusk);
    const Shape tilted = Turned(RingedPlanet(), -22, 18);
    // The planet is tilted while it is still centred on the origin. If it were moved first, Turned
    // would swing it round the origin as well.
    standins::Rendering planet(Staged(Moved(tilted, {0, 1500, 0}), 13000), ScreenSize, Samples);
    standins::MergedPicture scenery(sky, planet, {});
    target.Write(ArchiveFolder, "planet.pcx", EncodePcx(scenery));
}

} // namespace samples
