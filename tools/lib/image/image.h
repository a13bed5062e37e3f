// An image file that is read or written a line at a time, whatever way it stores its lines. A
// driver supplies the operations; each reports its own failure through Error.
//
// To read:  openImage, prepReadImage, then one fstrm2... for each line, the top one first.
// To write: set the title and the size, creatImage, prepWriteImage, one ...2fstrm for each line,
//           closeImage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/dos/file.h"
#include "tools/lib/image/elements.h"
#include "tools/lib/image/file_stream.h"
#include "tools/lib/image/formats.h"
#include "tools/lib/support/files.h"
#include "tools/lib/support/object.h"

namespace tools {

enum class Creation : std::uint8_t {
    InPlace,     // a file of that name is emptied at once
    Replacement, // it stays whole until closeImage
};

class Image : public Object {
public:
    static constexpr std::size_t MaxTitleLength = 127;

    // The elements that a read has given, or nothing when it has failed.
    using Count = std::optional<std::size_t>;

    [[nodiscard]] virtual bool openImage(std::string_view path, Access access) = 0;
    [[nodiscard]] virtual bool pathOpen(std::string_view setting, std::string_view path,
                                        Access access);
    [[nodiscard]] virtual bool creatImage(std::string_view path, Creation creation,
                                          ImgFormat format) = 0;

    [[nodiscard]] virtual bool prepReadImage(int newLevel) = 0;
    [[nodiscard]] virtual bool prepWriteImage(int newLevel) = 0;

    // Each reads a line of as many pixels as its buffer has elements.
    [[nodiscard]] virtual Count fstrm2rgba8(std::span<rgba8> pixels) = 0;
    [[nodiscard]] virtual Count fstrm2sbrun(std::span<sbrun> runs) = 0;
    [[nodiscard]] virtual Count fstrm2tbrun(std::span<tbrun> runs);

    // Compaction merges the caller's runs in place and shortens the span.
    [[nodiscard]] virtual bool rgba82fstrm(std::span<const rgba8> pixels) = 0;
    [[nodiscard]] virtual bool sbrun2fstrm(std::span<sbrun>& runs) = 0;
    [[nodiscard]] virtual bool tbrun2fstrm(std::span<const tbrun> runs);

    virtual void chagImage();
    virtual void dumpImage(dos::File& output) const;

    // Completes a created file. Destroying the image does the same for one that was created in
    // place, but cannot tell of a failure.
    [[nodiscard]] bool closeImage();

    ImgFormat imgFormat;
    std::int16_t xres = 0; // of the selected level
    std::int16_t yres = 0;
    std::int16_t xoff = 0;
    std::int16_t yoff = 0;
    std::int16_t level = 0;
    std::string title;
    std::string date;
    std::string fileName;
    bool compact = true; // neighbouring runs of one colour are merged, on reading and on writing
    bool swapped = false;

protected:
    enum class Mode : std::uint8_t { New, Reading, Writing };

    explicit Image(ImgFormat format);

    // Whatever the file needs besides its last lines.
    virtual bool complete() { return true; }

    // For the drivers' destructors, while complete() is still theirs.
    void closeOnDestruction() noexcept;

    // Where these fail, they report in the name of `routine`.
    bool adopt(std::string_view routine, std::string_view path, std::optional<dos::File> file);
    bool create(std::string_view routine, std::string_view path, Creation creation);
    bool seek(std::string_view routine, std::int64_t position);

    void attachStream(std::size_t elementBytes);

    // Writes out or drops what the stream holds, so that the file can be repositioned.
    void settleStream();

    // None unless the image has a stream and is in that mode.
    FileStream* streamFor(Mode mode) const { return mode == mode_ ? stream_.get() : nullptr; }

    // None while no file is open.
    dos::File* fd();

private:
    std::variant<std::monostate, dos::File, dos::Replacement> file_;
    Ref<FileStream> stream_;
    Mode mode_ = Mode::New;
};

enum class ImageDriver : std::uint8_t { QMX = 1, PIX = 2 };

// None for any other value.
Ref<Image> newImage(ImageDriver driver);

// An empty text gives a title that names the program.
void setImageTitle(Image& image, std::string_view program, std::string_view text);

// What an operation does that the driver lacks: it reports that, and counts as having succeeded.
void ImageNullRtn();

} // namespace tools
