/*
 * Copies a picture to an image file through a buffer of one line. This reads the picture to its
 * end, so a file or a merged picture cannot be saved twice.
 */
#include "standins/pipeline/picture/picture.h"

#include <vector>

namespace standins {

void save(Picture& picture, std::string_view path, std::string_view program) {
    const Size size = picture.size();
    tools::ImageWriter writer(path,
                              {.program = program, .width = size.width, .height = size.height});
    std::vector<Pixel> line(size.width);
    for (int y = 0; y < size.height; ++y) {
        picture.readLine(line);
        writer.writePixels(line);
    }
    writer.finish();
}

} // namespace standins
