/*
 * Turns a packet stream back into a Scene. `SceneReader` takes the packets in order and holds on
 * to the latest shader table and the latest vertex list. A faces packet looks things up in both,
 * and a lights packet has one record for each vertex of the list, so the tables must come before
 * the packets that use them. Other kinds of packet are passed over, and whatever the stream leaves
 * out keeps its default.
 */
#include <cmath>
#include <stdexcept>

#include "platform/base/text.h"
#include "standins/pipeline/model/model_file.h"
#include "tools/lib/geometry/packets.h"

namespace standins {
namespace {

// The product of two such numbers still fits a float.
constexpr float LargestElement = 1e18F;

void require(bool sound, const char* what) {
    if (!sound) {
        throw std::runtime_error(std::string("the model has a bad ") + what);
    }
}

// Zero, subnormal numbers, infinity and NaN are all refused, since `isnormal` is false for them.
// `View::halfHeight` divides by such a value.
bool isPositive(float value) { return std::isnormal(value) && value > 0; }

// The enumerators count up from 0, so one comparison with the last of them refuses every unknown
// value.
template <typename Kind> Kind readKind(base::ByteReader& reader, Kind last, const char* what) {
    const auto kind = reader.read<Kind>();
    require(kind <= last, what);
    return kind;
}

base::Rgb readColour(base::ByteReader& reader) { return {reader.u8(), reader.u8(), reader.u8()}; }

// The field has a fixed width and is padded with blanks: "12 " gives 12, and blanks alone give 0,
// which stands for no map.
int readMapNumber(base::ByteReader& reader) {
    const std::string_view digits = base::trim(base::asText(reader.take(MapNumberWidth)));
    const auto number = digits.empty() ? 0 : base::parseNumber<std::uint16_t>(digits);
    require(number.has_value(), "texture map number");
    return *number;
}

std::vector<Shader> readShaders(base::ByteReader reader) {
    std::vector<Shader> shaders;
    while (reader.remaining() > 0) {
        // The initialisers run in the order written, which is the order of the bytes in the
        // record. Moving one would misread the rest.
        shaders.push_back({.kind = readKind(reader, ShaderKind::Metal, "shader"),
                           .colour = readColour(reader),
                           .opacity = reader.u8(),
                           .textureMap = readMapNumber(reader)});
    }
    return shaders;
}

// `next` starts behind the six bare elements and goes up with each call, so the place has to be
// read before the lighting: elements 6 and 7 are the place, 8 to 13 the two tints. A shorter list
// leaves the defaults standing.
Corner cornerOf(const tools::VertList& list, std::size_t vertex) {
    std::size_t next = BareVertex;
    const auto element = [&] { return list.element(vertex, next++); };
    const auto tint = [&] { return Tint{element(), element(), element()}; };

    Corner corner{.position = list.position(vertex), .normal = list.normal(vertex)};
    if (list.numVars >= MappedVertex) {
        corner.place = {element(), element()};
    }
    if (list.numVars >= LitVertex) {
        corner.lighting = {tint(), tint()};
    }
    if (!list.isViewed()) {
        // The default camera looks along z as it is, so there is nothing to turn.
        corner.position = corner.position - tools::getDefaultCamera().eye;
    }
    return corner;
}

std::vector<Corner> readVertices(const tools::Packet& packet) {
    const std::optional<tools::VertList> list = vertListOf(packet);
    // A NaN fails this comparison too, so it is refused along with numbers that are too large.
    const auto isSound = [](float element) { return std::abs(element) <= LargestElement; };
    require(list && std::ranges::all_of(list->elements(), isSound), "vertex list");

    std::vector<Corner> vertices(list->numVerts);
    for (std::size_t vertex = 0; vertex < vertices.size(); ++vertex) {
        vertices[vertex] = cornerOf(*list, vertex);
    }
    return vertices;
}

class SceneReader {
public:
    void take(const tools::Packet& packet) {
        const base::ByteReader body(packet.body);
        switch (packet.tag.major) {
        case tools::Major::Camera: takeCamera(cameraOf(packet)); break;
        case tools::Major::VertList: vertices_ = readVertices(packet); break;
        case ModelPacket::Shaders: shaders_ = readShaders(body); break;
        case ModelPacket::Faces: takeFaces(body); break;
        case ModelPacket::Lights: takeLights(body); break;
        case ModelPacket::Aspect: takeAspect(body); break;
        default: break;
        }
    }

    Scene finish() { return std::move(scene_); }

private:
    void takeCamera(const std::optional<tools::Camera>& camera) {
        require(camera.has_value(), "camera");
        View& view = scene_.view;
        view.perspective = camera->projType == tools::Projection::Perspective;
        view.aovDist = camera->aovDist;
        view.ppSize = camera->ppSize;
        // Only the value that belongs to the projection is checked, because `halfHeight` never
        // uses the other.
        require(isPositive(view.perspective ? view.aovDist : view.ppSize), "camera");
    }

    void takeAspect(base::ByteReader body) {
        scene_.view.aspect = body.f32();
        require(isPositive(scene_.view.aspect), "aspect");
    }

    void takeFaces(base::ByteReader body) {
        // Reads an index and checks it against the table before using it; an index equal to the
        // table's size is already too large. An empty table refuses every index.
        const auto pick = [&](const auto& table) {
            const std::size_t index = body.u16();
            require(index < table.size(), "face");
            return table[index];
        };
        while (body.remaining() > 0) {
            Face face{.shader = pick(shaders_)};
            // The count is an argument of the call, so it is read before the first corner's index.
            std::generate_n(std::back_inserter(face.corners), body.u16(),
                            [&] { return pick(vertices_); });
            require(face.corners.size() >= 3, "face");
            scene_.model.faces.push_back(std::move(face));
        }
    }

    void takeLights(base::ByteReader body) {
        for (const Corner& vertex : vertices_) {
            const LightKind kind = readKind(body, LightKind::Local, "light");
            // A local light stands at its vertex's position, which `cornerOf` has already measured
            // from the eye. An infinite one has its direction in the normal, which is not shifted.
            const Vector position = kind == LightKind::Local ? vertex.position : vertex.normal;
            scene_.model.lights.push_back({kind, position, readColour(body)});
        }
    }

    Scene scene_;
    std::vector<Shader> shaders_;
    std::vector<Corner> vertices_;
};

} // namespace

// A stream without packets gives a model with no faces or lights, seen in the default view.
Scene decodeScene(const tools::Packets& packets) {
    SceneReader reader;
    for (const tools::Packet& packet : packets) {
        reader.take(packet);
    }
    return reader.finish();
}

Scene readScene(std::string_view path) {
    const std::optional<tools::Packets> packets = tools::readPacFile(path);
    if (!packets) {
        throw std::runtime_error("cannot read the model " + std::string(path));
    }
    return decodeScene(*packets);
}

} // namespace standins
