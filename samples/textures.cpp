// The texture library's diskette, and the ball on which ferrow shows its maps.
#include <zip.h>

#include <array>
#include <cmath>
#include <list>
#include <numbers>
#include <stdexcept>

#include "platform/dos/directory.h"
#include "platform/dos/file.h"
#include "samples/painting.h"
#include "samples/samples.h"
#include "samples/shapes.h"
#include "standins/pipeline/model/model_file.h"

namespace samples {
namespace {

using standins::mix;

constexpr Size MapSize{128, 128};
// A whole step in x or y adds a whole turn to a sine, so patterns built on it join up when they
// are repeated.
constexpr float Turn = 2 * std::numbers::pi_v<float>;

// Rounding down, not towards zero, keeps the result from going negative.
float Fraction(float value) { return value - std::floor(value); }

Tint Chequers(float x, float y) {
    return Tint::of((x < 0.5F) == (y < 0.5F) ? base::Rgb{210, 35, 35} : base::Rgb{245, 245, 240});
}

Tint Marble(float x, float y) {
    // The root lifts small values, which leaves the dark veins thin.
    const float vein = std::abs(std::sin(Turn * (x + y + 1.2F * Noise(x, y, 3))));
    return mix(Tint::of({30, 85, 75}), Tint::of({235, 240, 230}), std::sqrt(vein));
}

Tint Wood(float x, float y) {
    // Six rings from top to bottom, a whole number so that the map repeats. The square darkens
    // each ring slowly, and then it drops back sharply.
    const float grain = Fraction(6 * y + 1.5F * Noise(x, y, 2));
    return mix(Tint::of({205, 145, 80}), Tint::of({115, 62, 28}), grain * grain);
}

Tint Bricks(float x, float y) {
    // The lower course is set off by half a brick.
    const float shifted = y < 0.5F ? x : x + 0.5F;
    // Mortar takes 0.07 of the width and, as there are two courses, 0.16 / 2 = 0.08 of the height.
    const bool isMortar = Fraction(shifted) < 0.07F || Fraction(2 * y) < 0.16F;
    return isMortar ? Tint::of({215, 210, 195})
                    : mix(Tint::of({130, 45, 30}), Tint::of({205, 100, 65}), Noise(x, y, 4));
}

Tint Continents(float x, float y) {
    const float height = Noise(x, y, 5);
    const Tint land =
        mix(Tint::of({60, 150, 60}), Tint::of({205, 180, 120}), Ramp(0.55F, 0.75F, height));
    // The narrow rise from 0.51 to 0.54 draws the coast; lower values are sea.
    return mix(Tint::of({25, 75, 185}), land, Ramp(0.51F, 0.54F, height));
}

struct Map {
    Tint (*formula)(float x, float y);
    std::string_view data; // how often it repeats across and down, and what it is
};

// The order gives the maps their numbers, from 1 up.
constexpr std::array<Map, 5> Maps{{{Chequers, "6 3 Chequers\r\n"},
                                   {Marble, "2 1 Marble\r\n"},
                                   {Wood, "2 2 Wood\r\n"},
                                   {Bricks, "10 5 Bricks\r\n"},
                                   {Continents, "2 1 Continents\r\n"}}};

// Collects files in memory and writes the archive in Close. If it is destroyed before that, for
// example by an exception, the changes are discarded.
class ZipWriter {
public:
    explicit ZipWriter(const std::string& path)
        : archive_(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard) {
        Require(archive_ != nullptr);
    }

    void Add(const std::string& name, base::ByteView bytes) {
        // The view may belong to a temporary, as with ImageOf's result, so a copy is kept. A list
        // never moves its elements, and the last argument of 0 below leaves the memory with this
        // class.
        const base::Bytes& kept = contents_.emplace_back(bytes.begin(), bytes.end());
        zip_source_t* const source = zip_source_buffer(archive_.get(), kept.data(), kept.size(), 0);
        Require(zip_file_add(archive_.get(), name.c_str(), source, 0) >= 0);
    }

    // zip_close frees the archive when it succeeds, so the pointer is released first to keep the
    // destructor from discarding it again.
    void Close() { Require(zip_close(archive_.release()) == 0); }

private:
    static void Require(bool done) {
        if (!done) {
            throw std::runtime_error("cannot write the diskette's archive");
        }
    }

    std::list<base::Bytes> contents_; // libzip reads them only on closing
    // Declared after the contents so that it is destroyed before them, while the buffers that it
    // refers to still exist.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive_;
};

// The picture is saved to a file and read back to get its bytes. The file is then removed, so that
// it does not stay on the diskette.
base::Bytes ImageOf(const Map& map, const std::string& scratchFile) {
    Painting painting(MapSize, map.formula);
    save(painting, scratchFile, "make_samples");
    base::Bytes bytes = dos::readFile(scratchFile);
    dos::removeFile(scratchFile);
    return bytes;
}

// ferrow writes the map's number at byte 165, and takes no more than 25,001 bytes.
base::Bytes Ball() {
    // The model follows the note, so this width decides where the model's bytes fall.
    constexpr std::size_t NoteWidth = 144;
    // 32 columns make 32 x 16 = 512 faces. The usual 64 would make four times as many, and the
    // file has to stay small.
    const Shape ball = Sphere(7000, {.textureMap = 1}, 32);
    return base::ByteWriter()
        .put(standins::encodeNote("The ball that wears the texture samples", NoteWidth))
        .put(standins::encodeModel({ball}))
        .bytes();
}

} // namespace

void WriteTextures(const Template& target) {
    target.Write(ArchiveFolder, "txtrball._pl", Ball());
    target.Write(FirstDisketteFolder, ".label", "TEXTURES10\n");

    ZipWriter archive(target.PathOf(FirstDisketteFolder, "txr_1.zip"));
    for (int number = 1; const Map& map : Maps) {
        const std::string extension = std::to_string(number++);
        archive.Add("TXRMAP." + extension,
                    ImageOf(map, target.PathOf(FirstDisketteFolder, "map.tmp")));
        archive.Add("TXRDAT." + extension, base::asBytes(map.data));
    }
    // Must come after the last Add, since the archive is written here, and a failure is thrown
    // from here too.
    archive.Close();
}

} // namespace samples
