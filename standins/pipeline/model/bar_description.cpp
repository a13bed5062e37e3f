/*
 * Parses the text of a bar graph into a Model in one forward pass. `Lines` holds the cursor and
 * does the checking; each read function moves it to a fresh line and takes words from the left.
 * The counts come first and size the tables, which are then filled in the order of the text. A
 * face keeps only a shader index until the shaders are known, and the last loop joins the two. The
 * model gets no lights here, and a mismatch throws.
 */
#include "standins/pipeline/model/bar_description.h"

#include <limits>
#include <stdexcept>

#include "platform/base/text.h"

namespace standins {
namespace {

constexpr int Most = std::numeric_limits<std::int16_t>::max();
constexpr int Least = std::numeric_limits<std::int16_t>::min();
constexpr int NumbersPerVertex = 6;

// The lines that are not empty, one at a time and word by word.
class Lines {
public:
    explicit Lines(std::string_view text) : lines_(base::splitLines(text)) {}

    // Lines that give no words are skipped but still counted. The number goes up as a line is
    // read, so afterwards it is that line's number counted from 1, as `fail` reports it. Words not
    // taken from the old line are dropped.
    void next() {
        do {
            if (lineNumber_ == lines_.size()) {
                throw std::runtime_error("the description ends too early");
            }
            words_ = base::split(lines_[lineNumber_++], " \t=,");
        } while (words_.empty());
        taken_ = 0;
    }

    // Moves on only when the word matches, so a caller can try several words in turn at the same
    // place.
    bool take(std::string_view word) {
        const bool found = taken_ < words_.size() && words_[taken_] == word;
        taken_ += found ? 1 : 0;
        return found;
    }

    void expect(std::string_view word) {
        if (!take(word)) {
            fail("'" + std::string(word) + "'");
        }
    }

    // A missing word and one that is no number both end up without a value, and fail just as a
    // number out of range does.
    int number(int least, int most) {
        const auto value =
            taken_ < words_.size() ? base::parseNumber<int>(words_[taken_++]) : std::nullopt;
        if (!value || *value < least || *value > most) {
            fail("a number from " + std::to_string(least) + " to " + std::to_string(most));
        }
        return *value;
    }

    [[noreturn]] void fail(const std::string& expected) const {
        throw std::runtime_error("line " + std::to_string(lineNumber_) + ": " + expected +
                                 " expected");
    }

private:
    std::vector<std::string> lines_;
    std::size_t lineNumber_ = 0;
    std::vector<std::string> words_;
    std::size_t taken_ = 0;
};

// The numbers stand in the order of a vertex list's elements.
Corner readVertex(Lines& lines) {
    lines.next();
    Corner corner;
    for (float* element : {&corner.position.x, &corner.position.y, &corner.normal.x,
                           &corner.normal.y, &corner.position.z, &corner.normal.z}) {
        *element = static_cast<float>(lines.number(Least, Most));
    }
    return corner;
}

// The shaders come last, so a face has to wait for its own.
struct FaceLine {
    int shader = 0;
    std::vector<Corner> corners;
};

FaceLine readFace(Lines& lines, const std::vector<Corner>& vertices, int shaderCount) {
    lines.next();
    lines.number(1, Most); // the face's own number, to which nothing refers
    // The text counts from 1 and the tables from 0, so shader 2 becomes index 1. With no shaders
    // the range is 1 to 0, which no number meets, and the face is refused.
    FaceLine face{.shader = lines.number(1, shaderCount) - 1};
    for (int left = lines.number(3, Most); left > 0; --left) {
        face.corners.push_back(vertices[lines.number(1, static_cast<int>(vertices.size())) - 1]);
    }
    return face;
}

ShaderKind readKind(Lines& lines) {
    if (lines.take("gouraud")) {
        return ShaderKind::Gouraud;
    }
    if (lines.take("flat")) {
        return ShaderKind::Flat;
    }
    if (lines.take("metal")) {
        return ShaderKind::Metal;
    }
    lines.fail("'gouraud', 'flat' or 'metal'");
}

struct ShaderLine {
    Shader shader;
    bool faceted = false;
};

ShaderLine readShader(Lines& lines) {
    const auto byte = [&] { return static_cast<std::uint8_t>(lines.number(0, 255)); };
    lines.next();
    lines.expect("shader");
    const ShaderKind kind = readKind(lines);
    lines.expect("color");
    // A braced list is evaluated from left to right, so the words are taken as three for the
    // colour, one for the opacity and then the optional "facet".
    return {.shader = {.kind = kind, .colour = {byte(), byte(), byte()}, .opacity = byte()},
            .faceted = lines.take("facet")};
}

} // namespace

Model parseBarDescription(std::string_view text) {
    Lines lines(text);
    lines.next();
    std::vector<Corner> vertices(lines.number(0, Most));
    // Least and most are the same, so only a 6 passes: `readVertex` takes exactly that many
    // numbers.
    lines.number(NumbersPerVertex, NumbersPerVertex);
    std::vector<FaceLine> faces(lines.number(0, Most));
    const int shaderCount = lines.number(0, Most);
    std::vector<ShaderLine> shaders(shaderCount);

    std::ranges::generate(vertices, [&] { return readVertex(lines); });
    // `readFace` copies corners out of `vertices`, so these must have been read by now.
    std::ranges::generate(faces, [&] { return readFace(lines, vertices, shaderCount); });
    std::ranges::generate(shaders, [&] { return readShader(lines); });

    Model model;
    for (FaceLine& face : faces) {
        const ShaderLine& look = shaders[face.shader];
        for (Corner& corner : face.corners) {
            // A zero normal makes `shade` use the face's own. The corners are copies, so a smooth
            // face that shares the vertex keeps its normal.
            corner.normal = look.faceted ? Vector{} : corner.normal;
        }
        model.faces.push_back({look.shader, std::move(face.corners)});
    }
    return model;
}

} // namespace standins
