// make_fonts 8.psf 16.psf glyphs.cpp: writes machine::glyph() from two Linux console fonts.
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>

#include "platform/base/bytes.h"
#include "platform/machine/font.h"

namespace {

using Glyphs = std::map<char32_t, base::Bytes>;

// Version 1 of the format: the bitmaps, then for each the code points that it stands for.
Glyphs readPsf(const char* path) {
    constexpr std::uint16_t Magic = 0x0436;
    constexpr std::uint16_t EndOfList = 0xFFFF;

    std::ifstream stream(path, std::ios::binary);
    const base::Bytes file(std::istreambuf_iterator<char>(stream), {});
    base::ByteReader reader(file);
    if (reader.u16() != Magic) {
        throw std::runtime_error(std::string(path) + " is not a PSF 1 font");
    }
    // The lowest bit of the mode byte doubles the number of glyphs.
    const std::size_t count = (reader.u8() & 1) != 0 ? 512 : 256;
    const std::size_t height = reader.u8();
    // The bitmaps get a reader of their own, which leaves `reader` at the first list of code
    // points. The two then advance in step, one bitmap for each list. A font of 256 glyphs, 16
    // lines high, has 256 * 16 = 4096 bytes of bitmaps.
    base::ByteReader bitmaps(reader.take(count * height));

    Glyphs glyphs;
    while (bitmaps.remaining() > 0) {
        const base::ByteView bitmap = bitmaps.take(height);
        for (char32_t c = reader.u16(); c != EndOfList; c = reader.u16()) {
            // A code point that is listed twice keeps its first bitmap.
            glyphs.try_emplace(c, bitmap.begin(), bitmap.end());
        }
    }
    return glyphs;
}

const base::Bytes& bitmapOf(const Glyphs& glyphs, char32_t c) {
    static const std::map<char32_t, char32_t> lookalikes{{U'◄', U'◀'}, {U'►', U'▶'}};
    if (!glyphs.contains(c)) {
        c = lookalikes.contains(c) ? lookalikes.at(c) : U'?';
    }
    // Throws if the font lacks the substitute too, so no table is written with a gap in it.
    return glyphs.at(c);
}

void writeTable(std::ostream& out, const char* name, const Glyphs& glyphs) {
    out << "static const std::uint8_t " << name << "[] = {\n";
    // Codes go in order and each takes as many bytes as the font is high, so the bitmap of code 65
    // in a 16-line font starts at byte 1040.
    for (int code = 0; code < 256; ++code) {
        // As an int the byte is printed as a number; as a std::uint8_t it would come out as a
        // character.
        for (const int line : bitmapOf(glyphs, machine::toUnicode(static_cast<char>(code)))) {
            out << line << ',';
        }
        out << '\n';
    }
    out << "};\n";
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 4) {
        throw std::runtime_error("usage: make_fonts 8.psf 16.psf glyphs.cpp");
    }
    std::ofstream out(argv[3]);
    // From here on a failed write throws and ends in the handler below. If the file could not be
    // opened, this call itself throws.
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out << "#include \"platform/machine/font.h\"\n";
    writeTable(out, "Small", readPsf(argv[1]));
    writeTable(out, "Tall", readPsf(argv[2]));
    out << "std::span<const std::uint8_t> machine::glyph(Font font, char character) {\n"
           "    const auto height = static_cast<std::size_t>(font);\n"
           "    return {(font == Font::Rom8 ? Small : Tall) + character * height, height};\n"
           "}\n";
    // Closed by hand so that an error in writing out the last buffer still throws. The destructor
    // would keep quiet about it.
    out.close();
    return 0;
} catch (const std::exception& failure) {
    std::cerr << "make_fonts: " << failure.what() << '\n';
    return 1;
}
