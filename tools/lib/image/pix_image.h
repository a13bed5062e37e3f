// The driver for files of 4-byte pixels without a header. The caller knows their size and sets it;
// every level is the same pixels.
#pragma once

#include "tools/lib/image/image.h"

namespace tools {

class PIXImage final : public Image {
public:
    PIXImage() : Image(IMG_RGBA8PIX) {}
    ~PIXImage() override { closeOnDestruction(); }

    bool openImage(std::string_view path, Access access) override;
    bool creatImage(std::string_view path, Creation creation, ImgFormat format) override;
    bool prepReadImage(int newLevel) override { return rewind("PIXprepReadImage", newLevel); }
    bool prepWriteImage(int newLevel) override { return rewind("PIXprepWriteImage", newLevel); }

    Count fstrm2rgba8(std::span<rgba8> pixels) override;
    Count fstrm2sbrun(std::span<sbrun> runs) override;
    bool rgba82fstrm(std::span<const rgba8> pixels) override;
    bool sbrun2fstrm(std::span<sbrun>& runs) override;

private:
    bool rewind(std::string_view routine, int newLevel);
};

inline Ref<PIXImage> newPIXImage() { return newObject<PIXImage>(); }

} // namespace tools
