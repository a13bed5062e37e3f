#include "standins/pipeline/picture/palette.h"

#include <array>
#include <optional>

#include "platform/base/nearest_colour.h"
#include "platform/machine/screen.h"

namespace standins {
namespace {

// A palette knows 64 intensities of each primary, so a table can have a cell for every colour.
constexpr std::size_t Levels = base::MaxPaletteIntensity + 1;
constexpr std::size_t CellCount = Levels * Levels * Levels;

std::size_t cellOf(base::Rgb colour) {
    return (colour.red * Levels + colour.green) * Levels + colour.blue;
}

struct ColourCount {
    base::Rgb colour;
    int pixels = 0;
};

std::vector<ColourCount> countColours(std::span<const Tint> pixels) {
    std::vector<ColourCount> counts(CellCount);
    for (const Tint& pixel : pixels) {
        const base::Rgb colour = base::toPaletteRange(pixel.rgb());
        ColourCount& count = counts[cellOf(colour)];
        count = {colour, count.pixels + 1};
    }
    std::erase_if(counts, [](const ColourCount& count) { return count.pixels == 0; });
    return counts;
}

using Primary = std::uint8_t base::Rgb::*;
constexpr std::array<Primary, 3> Primaries{&base::Rgb::red, &base::Rgb::green, &base::Rgb::blue};

// Colours that are to share one entry, and the primary in which that would hurt most.
struct Cluster {
    std::span<ColourCount> members;
    base::Rgb mean;
    Primary worstPrimary = &base::Rgb::red;
    double worstMean = 0;
    double worstError = 0; // the sum of squares over all pixels
};

Cluster clusterOf(std::span<ColourCount> members) {
    Cluster cluster{members};
    for (const Primary primary : Primaries) {
        double pixels = 0;
        double sum = 0;
        double squares = 0;
        for (const ColourCount& member : members) {
            const double level = member.colour.*primary;
            pixels += member.pixels;
            sum += member.pixels * level;
            squares += member.pixels * level * level;
        }
        const double mean = sum / pixels;
        cluster.mean.*primary = base::roundHalfEven<std::uint8_t>(mean);
        if (const double error = squares - sum * mean; error > cluster.worstError) {
            cluster.worstPrimary = primary;
            cluster.worstMean = mean;
            cluster.worstError = error;
        }
    }
    return cluster;
}

// Cuts the worst cluster in two at its mean, until there are enough or each has a single colour.
std::vector<base::Rgb> chooseColours(std::span<const Tint> pixels, std::size_t count) {
    std::vector<ColourCount> counts = countColours(pixels);
    std::vector<Cluster> clusters{clusterOf(counts)};
    while (clusters.size() < std::min(count, counts.size())) {
        Cluster& worst = *std::ranges::max_element(clusters, {}, &Cluster::worstError);
        const std::span<ColourCount> members = worst.members;
        const auto cut = std::partition(members.begin(), members.end(), [&](ColourCount member) {
            return member.colour.*worst.worstPrimary < worst.worstMean;
        });
        worst = clusterOf({members.begin(), cut});
        clusters.push_back(clusterOf({cut, members.end()}));
    }
    std::vector<base::Rgb> colours(clusters.size());
    std::ranges::transform(clusters, colours.begin(), &Cluster::mean);
    return colours;
}

// Remembers its answers, because a picture asks for the same colours again and again.
class NearestEntries {
public:
    explicit NearestEntries(std::span<const base::Rgb> palette)
        : palette_(palette), known_(CellCount) {}

    std::uint8_t to(Tint tint) {
        const base::Rgb colour = base::toPaletteRange(tint.rgb());
        std::optional<std::uint8_t>& known = known_[cellOf(colour)];
        if (!known) {
            known = base::nearestEntry(palette_, colour);
        }
        return *known;
    }

private:
    std::span<const base::Rgb> palette_;
    std::vector<std::optional<std::uint8_t>> known_;
};

struct Neighbour {
    int ahead;
    int down;
    float share;
};

// Floyd and Steinberg's shares.
constexpr std::array<Neighbour, 4> Neighbours{
    {{1, 0, 7 / 16.0F}, {-1, 1, 3 / 16.0F}, {0, 1, 5 / 16.0F}, {1, 1, 1 / 16.0F}}};

// In a plain area the whole error would pile up until a speck of some distant colour pays it off.
constexpr float ErrorKept = 0.85F;

} // namespace

base::Palette paletteFor(std::span<const Tint> pixels) {
    constexpr std::size_t NamedColours = 16;
    base::Palette palette = machine::defaultPalette();
    const std::span free = std::span(palette).subspan(NamedColours).first(255 - NamedColours);
    std::ranges::copy(chooseColours(pixels, free.size()), free.begin());
    return palette;
}

std::vector<std::uint8_t> dither(std::vector<Tint> pixels, int width,
                                 std::span<const base::Rgb> palette) {
    const int height = static_cast<int>(pixels.size()) / width;
    NearestEntries nearest(palette);
    std::vector<std::uint8_t> indices(pixels.size());

    for (int y = 0; y < height; ++y) {
        // To and fro, or the errors would drift to one side in streaks.
        const int step = y % 2 == 0 ? 1 : -1;
        for (int x = step > 0 ? 0 : width - 1; x >= 0 && x < width; x += step) {
            const Tint wanted = clamped(pixels[y * width + x]);
            const std::uint8_t index = nearest.to(wanted);
            indices[y * width + x] = index;

            const Tint error = wanted - Tint::of(base::fromPaletteRange(palette[index]));
            for (const Neighbour& neighbour : Neighbours) {
                const int column = x + neighbour.ahead * step;
                if (column >= 0 && column < width && y + neighbour.down < height) {
                    Tint& pixel = pixels[(y + neighbour.down) * width + column];
                    pixel = pixel + error * (neighbour.share * ErrorKept);
                }
            }
        }
    }
    return indices;
}

} // namespace standins
