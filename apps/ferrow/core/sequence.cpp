/*
 * Builds the file names of a sequence from a base name and a frame number that is computed from an
 * index.
 */
#include "apps/ferrow/core/sequence.h"

#include <algorithm>

#include "platform/base/rounding.h"
#include "platform/base/text.h"

namespace ferrow {

std::string Sequence::NameAt(int index, int digits) const {
    if (!Frames) {
        return Name;
    }
    const std::string number = std::to_string(Frames->First + index);
    // With three digits, frame 7 becomes "007", while 1234 is longer already and stays whole.
    const int zeros = std::max(0, digits - static_cast<int>(number.size()));
    return Name + std::string(zeros, '0') + number;
}

std::string Sequence::NameSpread(int index, int count) const {
    if (!Frames) {
        return Name;
    }
    // Single precision decides on which side of a half the frame falls.
    const long double progress =
        count < 2 ? 1.0F : static_cast<float>(index) / static_cast<float>(count - 1);
    const long double frame = Frames->First + (Frames->Last - Frames->First) * progress;
    // Frames 1 to 4 over three passes give 1, 2 and 4: the middle one is 2.5, and a half goes to
    // the even number.
    return Name + std::to_string(base::roundHalfEven(frame));
}

FrameRange FramesLike(FrameRange model, int first) {
    // A model of 5 to 8 moved to 20 gives 20 to 23.
    return {first, first + model.Last - model.First};
}

std::string StripFrameNumber(std::string_view name) {
    while (!name.empty() && base::isDigit(name.back())) {
        name.remove_suffix(1);
    }
    return std::string(name);
}

} // namespace ferrow
