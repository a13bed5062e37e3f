/*
 * Wraps the Image operations for programs that treat a failure as the end of the run.
 * openImageFile and creatImageFile carry out the calls that must precede the first line, and
 * ImageReader and ImageWriter then pass single lines on. Each result goes through orExit, which
 * turns a failure into the exit code of its step.
 */
#include "tools/lib/image/image_io.h"

#include <utility>

#include "tools/lib/support/error.h"

namespace tools {
namespace {

// The operation that failed has said why.
template <typename Result> Result orExit(Result result, int exitCode) {
    if (!result) {
        ourExit(exitCode);
    }
    return result;
}

} // namespace

Ref<Image> openImageFile(std::string_view path) {
    Ref<Image> image = newImage(ImageDriver::QMX);
    orExit(image->openImage(path, Access::Read), ExitCode::CannotOpen);
    orExit(image->prepReadImage(0), ExitCode::ReadFailed);
    return image;
}

Ref<Image> creatImageFile(std::string_view path, Creation creation, const NewImage& description) {
    Ref<Image> image = newImage(ImageDriver::QMX);
    setImageTitle(*image, description.program, description.title);
    // The sizes must already fit 16 bits, as this cast does not check them: 40000 would become
    // -25536.
    image->xres = static_cast<std::int16_t>(description.width);
    image->yres = static_cast<std::int16_t>(description.height);
    orExit(image->creatImage(path, creation, description.format), ExitCode::CannotCreate);
    orExit(image->prepWriteImage(0), ExitCode::WriteFailed);
    return image;
}

void ImageReader::readPixels(std::span<rgba8> pixels) {
    // The driver reads as many pixels as the span holds, so a larger buffer is cut to one line;
    // otherwise the read would run on into the next.
    orExit(image_->fstrm2rgba8(pixels.first(width())), ExitCode::ReadFailed);
}

ImageWriter::ImageWriter(std::string_view path, const NewImage& description) {
    // Tested before creatImageFile narrows the sizes: 1 and 32767 pass, 0 and 32768 do not.
    const auto fits = [](int size) { return size > 0 && std::in_range<std::int16_t>(size); };
    if (!fits(description.width) || !fits(description.height)) {
        Error("ImageWriter: Error bad image size (%d) (%d)\n", description.height,
              description.width);
        ourExit(ExitCode::CannotCreate);
    }
    image_ = creatImageFile(path, Creation::Replacement, description);
}

void ImageWriter::writePixels(std::span<const rgba8> pixels) {
    orExit(image_->rgba82fstrm(pixels), ExitCode::WriteFailed);
}

// Without this call the new file never takes its name, and an older one there stays.
void ImageWriter::finish() { orExit(image_->closeImage(), ExitCode::WriteFailed); }

} // namespace tools
