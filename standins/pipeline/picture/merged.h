// One picture over another, as far as its opacity hides it.
#pragma once

#include <vector>

#include "standins/pipeline/picture/picture.h"

namespace standins {

// From the lower picture's bottom-left corner to the upper one's, y upward.
struct Offset {
    int x = 0;
    int y = 0;
};

// Has the size of the lower picture; what the upper one has beyond that is cut off.
class MergedPicture : public Picture {
public:
    MergedPicture(Picture& lower, Picture& upper, Offset offset);

    Size size() const override { return lower_.size(); }
    void readLine(std::span<Pixel> line) override;

private:
    Picture& lower_;
    Picture& upper_;
    int left_;
    int upperY_; // the upper picture's line that lies on the next one; negative above its top
    int upperLinesRead_ = 0;
    std::vector<Pixel> upperLine_;
};

} // namespace standins
