// Small 6RN files put together by hand, without the library that they are to test.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"
#include "tools/lib/image/elements.h"

namespace tools {

std::ostream& operator<<(std::ostream& out, rgba8 pixel);
std::ostream& operator<<(std::ostream& out, sbrun run);

} // namespace tools

namespace image_fixtures {

using tools::rgba8;
using tools::sbrun;
using Pixels = std::vector<rgba8>;
using Runs = std::vector<sbrun>;

inline constexpr rgba8 Red{250, 1, 2, 255};
inline constexpr rgba8 Green{3, 240, 4, 128};
inline constexpr rgba8 Blue{5, 6, 230, 7};

enum class Order : std::uint8_t { Standard, Swapped };

// A header, and then whatever is added to it.
class ImageFile {
public:
    ImageFile(int code, int width, int height, Order order = Order::Standard);

    ImageFile& word(int value); // in the file's byte order, as is dword
    ImageFile& dword(std::uint32_t value);
    ImageFile& raw(const base::Bytes& bytes);
    ImageFile& pixels(const Pixels& pixels);
    ImageFile& runs(const Runs& runs);
    ImageFile& entries(const Pixels& entries); // of a colour map

    struct Level {
        int width, height, offset;
    };
    ImageFile& mipTable(int count, std::initializer_list<Level> levels);

    ImageFile& padTo(std::size_t size);
    ImageFile& textAt(std::size_t offset, std::string_view text);

    const base::Bytes& bytes() const { return out_.bytes(); }

private:
    base::ByteWriter out_;
    Order order_;
};

inline constexpr std::size_t LabelOffset = 6;
inline constexpr std::size_t DateOffset = 134;
inline constexpr std::size_t CMapNameOffset = 190;

// The same 3 x 2 picture in each of the codes that can hold it.
inline const Pixels SamplePicture = {Red, Red, Blue, Green, Blue, Blue};
inline constexpr std::array SampleCodes = {2, 11, 12, 13, 21, 22, 23, 27};
ImageFile sample(int code, Order order = Order::Standard);

// What the sample of code 12 needs: Red, Green and Blue as entries 0, 7 and 511.
ImageFile sampleCMap(Order order = Order::Standard);

// A line of that width in runs of two, Red and Blue in turn: a thousand of them make a line that
// fills the library's buffer several times over.
Runs pairsInTurn(int width);

} // namespace image_fixtures
