/*
 * Holds what the image drivers share: the open file, the buffered stream over it, and the mode
 * that says which way the data goes. A driver opens through adopt or create, then calls
 * attachStream, and takes its lines through streamFor, which hands out the stream only in the
 * matching mode. closeImage finishes a created file by flushing the stream, letting the driver
 * complete the file, and then closing or committing it. Operations that a driver does not override
 * end in ImageNullRtn.
 */
#include "tools/lib/image/image.h"

#include <exception>

#include "platform/base/text.h"
#include "tools/lib/image/header_text.h"
#include "tools/lib/image/pix_image.h"
#include "tools/lib/image/qmx_image.h"
#include "tools/lib/support/error.h"
#include "tools/lib/support/timer.h"

namespace tools {
namespace {

constexpr std::string_view LibraryVersion = "V3.21";
// With 4-byte pixels this makes a buffer of 1024 bytes.
constexpr int StreamElements = 256;

} // namespace

Image::Image(ImgFormat format) : imgFormat(format), date(base::trim(asciiDate())) {}

bool Image::pathOpen(std::string_view /*setting*/, std::string_view /*path*/, Access /*access*/) {
    ImageNullRtn();
    return true;
}

// Returns a count of 0, not an empty Count, so callers see a line without runs and not a failure.
Image::Count Image::fstrm2tbrun(std::span<tbrun> /*runs*/) {
    ImageNullRtn();
    return 0;
}

bool Image::tbrun2fstrm(std::span<const tbrun> /*runs*/) {
    ImageNullRtn();
    return true;
}

void Image::chagImage() { ImageNullRtn(); }

void Image::dumpImage(dos::File& output) const { dmpImage(*this, output); }

// Does nothing for an image that is being read or is already closed, so a second call succeeds.
bool Image::closeImage() {
    if (mode_ != Mode::Writing) {
        return true;
    }
    // Must come before the mode changes, because streamFor finds the output stream only while
    // writing. The mode is then reset ahead of the steps that can fail, so the destructor does not
    // try them again.
    settleStream();
    mode_ = Mode::New;
    if (!complete()) {
        return false;
    }
    try {
        // A replacement takes over the file name only here, after complete() has succeeded.
        if (auto* const replacement = std::get_if<dos::Replacement>(&file_)) {
            replacement->commit();
        } else {
            fd()->close();
        }
    } catch (const dos::Error&) {
        Error("closeImage: Error closing '%s'\n", fileName);
        return false;
    }
    file_.emplace<std::monostate>();
    return true;
}

// Finishes only files created in place; a replacement that was never closed stays uncommitted.
void Image::closeOnDestruction() noexcept {
    // A run that is ending in failure leaves its files as they are.
    if (std::uncaught_exceptions() > 0 || !std::holds_alternative<dos::File>(file_)) {
        return;
    }
    try {
        static_cast<void>(closeImage());
    } catch (...) { // it has been reported, and there is nobody left to tell
    }
}

bool Image::adopt(std::string_view routine, std::string_view path, std::optional<dos::File> file) {
    if (!file) {
        Error("%s: Error opening '%s'\n", routine, path);
        return false;
    }
    file_ = std::move(*file);
    stream_ = nullptr;
    mode_ = Mode::Reading;
    fileName = path;
    return true;
}

bool Image::create(std::string_view routine, std::string_view path, Creation creation) {
    stream_ = nullptr;
    // If the creation fails, the image is left in no mode, and a later closeImage has nothing to
    // finish.
    mode_ = Mode::New;
    try {
        if (creation == Creation::Replacement) {
            file_.emplace<dos::Replacement>(path);
        } else {
            file_ = dos::File::create(path);
        }
    } catch (const dos::Error&) {
        Error("%s: Error opening '%s'\n", routine, path);
        return false;
    }
    mode_ = Mode::Writing;
    fileName = path;
    return true;
}

bool Image::seek(std::string_view routine, std::int64_t position) {
    try {
        if (fd() != nullptr && position >= 0) {
            fd()->seek(position);
            return true;
        }
    } catch (const dos::Error&) { // reported below
    }
    Error("%s: Error seek\n", routine);
    return false;
}

// Needs an open file and a size above 0. The stream keeps a pointer to the file held in file_, so
// it is attached anew whenever that file changes.
void Image::attachStream(std::size_t elementBytes) {
    stream_ = newFileStream(StreamElements, static_cast<int>(elementBytes));
    stream_->attachFileStream(*fd());
}

void Image::settleStream() {
    if (FileStream* const output = streamFor(Mode::Writing)) {
        output->fileFlush(FileStream::Flush::Final);
    } else if (FileStream* const input = streamFor(Mode::Reading)) {
        // Attaching again discards the elements read ahead, so the next read starts wherever the
        // file is then positioned.
        input->attachFileStream(*fd());
    }
}

dos::File* Image::fd() {
    auto* const replacement = std::get_if<dos::Replacement>(&file_);
    return replacement != nullptr ? &replacement->file() : std::get_if<dos::File>(&file_);
}

Ref<Image> newImage(ImageDriver driver) {
    switch (driver) {
    case ImageDriver::QMX: return newQMXImage();
    case ImageDriver::PIX: return newPIXImage();
    }
    return nullptr;
}

void setImageTitle(Image& image, std::string_view program, std::string_view text) {
    image.title = text.empty() ? formatted("Tessarine %s -- %s output", LibraryVersion, program)
                               : std::string(text.substr(0, Image::MaxTitleLength));
}

void ImageNullRtn() { Error("ImageNullRtn: Function not defined\n"); }

} // namespace tools
