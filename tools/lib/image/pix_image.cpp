/*
 * Reads and writes files that are nothing but 4-byte pixels, one line after another. openImage or
 * creatImage attaches a stream of such pixels, rewind puts it at the first one, and the line
 * functions pass it to the stored helpers. Runs exist only in memory: they are built from pixels
 * on reading and written out as pixels.
 */
#include "tools/lib/image/pix_image.h"

#include "tools/lib/image/stored_elements.h"

namespace tools {

bool PIXImage::openImage(std::string_view path, Access access) {
    if (!adopt("PIXopenImage", path, ourOpen(path, access))) {
        return false;
    }
    attachStream(sizeof(rgba8));
    return true;
}

bool PIXImage::creatImage(std::string_view path, Creation creation, ImgFormat format) {
    if (!create("creatPIXImage", path, creation)) {
        return false;
    }
    // The format is only noted for the caller; the stream holds 4-byte pixels whatever it is.
    imgFormat = format;
    attachStream(sizeof(rgba8));
    return true;
}

bool PIXImage::rewind(std::string_view routine, int newLevel) {
    // Pending output must reach the file before the seek moves its position, and pixels read ahead
    // must be dropped.
    settleStream();
    level = static_cast<std::int16_t>(newLevel);
    return seek(routine, 0);
}

Image::Count PIXImage::fstrm2rgba8(std::span<rgba8> pixels) {
    return stored::takeLine("PIXfstrm2rgba8", streamFor(Mode::Reading), stored::Pixel,
                            stored::IntoPixels{pixels});
}

Image::Count PIXImage::fstrm2sbrun(std::span<sbrun> runs) {
    const Count taken = stored::takeLine("PIXfstrm2sbrun", streamFor(Mode::Reading), stored::Pixel,
                                         stored::IntoRuns<sbrun>{runs});
    // The count is that of the runs left after merging, so it can be smaller than the line's
    // width; a failure passes through as it is.
    return taken ? compactsbrun(runs).size() : taken;
}

bool PIXImage::rgba82fstrm(std::span<const rgba8> pixels) {
    return stored::putLine("PIXrgba82fstrm", streamFor(Mode::Writing), pixels, stored::putPixel);
}

bool PIXImage::sbrun2fstrm(std::span<sbrun>& runs) {
    return stored::putLine("PIXsbrun2fstrm", streamFor(Mode::Writing), runs, stored::putAsPixels);
}

} // namespace tools
