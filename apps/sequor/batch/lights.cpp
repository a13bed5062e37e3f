/*
 * Works out the lights of one frame from up to three key files and writes them as the argument
 * file of lampset. LoadLightKeys reads the keys and makes their lists equally long, which
 * InterpolateLights relies on when it blends them light by light. WriteLightList then turns the
 * result into echo lines, a few lights at a time.
 */
#include "apps/sequor/batch/lights.h"

#include <algorithm>

namespace sequor {
namespace {

constexpr std::size_t LightsToALine = 3;

// A position in a key file is this many times the one that lampset is given.
constexpr Extended KeyPositionScale = 1.01L;

// At frame `index` of `count`: first at 1, middle half-way, last at `count`.
Real48 InterpolateKeys(Real48 first, Real48 middle, Real48 last, int index, int count) {
    // A single frame would put half-way at 1 and make the divisor below zero.
    if (count == 1) {
        return first;
    }
    const Extended halfWay = (count + 1) / 2.0L;
    if (index <= halfWay) {
        // With 5 frames half-way is 3, so frame 2 is half first and half middle. With 4 it is 2.5:
        // no frame shows the middle key exactly, and frame 2 is one third first and two thirds
        // middle.
        return ((halfWay - index) * first + (index - 1) * middle) / (halfWay - 1);
    }
    // The same divisor serves here, because count - halfWay equals halfWay - 1.
    return ((count - index) * middle + (index - halfWay) * last) / (halfWay - 1);
}

int InterpolateKeysRounded(Real48 first, Real48 middle, Real48 last, int index, int count) {
    return frontend::Round(InterpolateKeys(first, middle, last, index, count));
}

std::string LightOption(const Light& light) {
    // The kind's own value is the option letter.
    return std::string(" -") + static_cast<char>(light.Kind) + ' ' + RealText2(light.Position) +
           ' ' + std::to_string(light.Colour.red) + ' ' + std::to_string(light.Colour.green) + ' ' +
           std::to_string(light.Colour.blue);
}

} // namespace

std::optional<LightKeys> LoadLightKeys(const Archive& archive, const RunSheetEntry& entry) {
    const LightKind kind = TextToInt(entry.Column2) == 0 ? LightKind::Infinite : LightKind::Local;
    const auto load = [&](int key) { return archive.LoadKeyFile(entry.EntryName, key, kind); };

    const std::optional<LightList> first = load(1);
    if (!first) {
        return std::nullopt;
    }
    const std::optional<LightList> last = load(3);
    const std::optional<LightList> middle = last ? load(2) : std::nullopt;
    const auto orFirst = [&](const std::optional<LightList>& key) {
        // A third key of another length still lets the second load, so such a light runs to its
        // middle key and back to the first.
        return key && key->size() == first->size() ? *key : *first;
    };
    return LightKeys{*first, orFirst(middle), orFirst(last)};
}

LightList InterpolateLights(const LightKeys& keys, int index, int count) {
    // Starting from a copy keeps each light's kind from the first key; colour and position are
    // replaced below.
    LightList lights = keys[0];
    for (std::size_t i = 0; i < lights.size(); ++i) {
        const Light& first = keys[0][i];
        const Light& middle = keys[1][i];
        const Light& last = keys[2][i];
        for (const auto channel : {&base::Rgb::red, &base::Rgb::green, &base::Rgb::blue}) {
            lights[i].Colour.*channel = InterpolateKeysRounded(
                first.Colour.*channel, middle.Colour.*channel, last.Colour.*channel, index, count);
        }
        // A key position of 2.02 is given to lampset as 2.
        lights[i].Position = MakeVector([&](Axis axis) {
            return InterpolateKeys(first.Position[axis], middle.Position[axis], last.Position[axis],
                                   index, count) /
                   KeyPositionScale;
        });
    }
    return lights;
}

void WriteLightList(BatchText& batch, const LightList& lights) {
    // Seven lights make three groups. The first echo starts templt1 afresh; each later group goes
    // to templt2 and is appended, as copy without a destination adds to its first file. An empty
    // list writes no lines.
    for (std::size_t first = 0; first < lights.size(); first += LightsToALine) {
        std::string options;
        for (std::size_t i = first; i < std::min(first + LightsToALine, lights.size()); ++i) {
            options += LightOption(lights[i]);
        }
        if (first == 0) {
            batch.Line("echo ", options, ">templt1");
        } else {
            batch.Line("echo ", options, ">templt2");
            batch.Line("copy templt1/b+templt2>nul");
        }
    }
}

} // namespace sequor
