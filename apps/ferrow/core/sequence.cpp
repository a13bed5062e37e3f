#include "apps/ferrow/core/sequence.h"

#include <algorithm>

#include "platform/base/rounding.h"
#include "platform/base/text.h"

namespace ferrow {

std::string Sequence::NameAt(int index, int digits) const {
    if (!frames) {
        return name;
    }
    const std::string number = std::to_string(frames->first + index);
    const int zeros = std::max(0, digits - static_cast<int>(number.size()));
    return name + std::string(zeros, '0') + number;
}

std::string Sequence::NameSpread(int index, int count) const {
    if (!frames) {
        return name;
    }
    // Single precision decides on which side of a half the frame falls.
    const long double progress =
        count < 2 ? 1.0F : static_cast<float>(index) / static_cast<float>(count - 1);
    const long double frame = frames->first + (frames->last - frames->first) * progress;
    return name + std::to_string(base::roundHalfEven(frame));
}

FrameRange FramesLike(FrameRange model, int first) {
    return {first, first + model.last - model.first};
}

bool Overtakes(const Sequence& output, const Sequence& input) {
    return input.frames && output.frames && base::equalIgnoringCase(input.name, output.name) &&
           output.frames->first > input.frames->first && output.frames->first <= input.frames->last;
}

std::string StripFrameNumber(std::string_view name) {
    while (!name.empty() && base::isDigit(name.back())) {
        name.remove_suffix(1);
    }
    return std::string(name);
}

} // namespace ferrow
