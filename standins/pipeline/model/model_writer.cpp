/*
 * Writes models and scenes as packet streams that `decodeScene` can read back. Faces go out in
 * parts, each with its own shader table and vertex list, because the size of a list is limited;
 * `Table` stores equal shaders and equal vertices once within a part. The lights follow, each as a
 * list of one vertex and a record. A scene also begins with its camera and aspect, and its
 * vertices carry their lighting.
 */
#include <array>
#include <limits>
#include <map>
#include <stdexcept>

#include "platform/dos/file.h"
#include "standins/pipeline/model/model_file.h"
#include "tools/lib/geometry/packets.h"

namespace standins {
namespace {

using tools::makeTag;
using tools::Packets;

// Indices into a full table run from 0 to 32766, so they fit the 16 bits that a faces packet gives
// them.
constexpr std::size_t MaxCount = std::numeric_limits<std::int16_t>::max();

struct ListKind {
    int numVars = 0;
    std::uint16_t vlFlags = 0;
};

using Elements = std::array<float, LitVertex>;

// The longest form of a vertex. Each shorter form is the beginning of it, so `listPacket` can
// simply cut it off: the first 8 elements leave out the lighting, the first 6 the place as well.
Elements elementsOf(const Corner& corner) {
    const auto& [p, n, place, lighting] = corner;
    const auto& [d, h] = lighting;
    return {p.x,     p.y,   n.x,     n.y,    p.z,   n.z,     place.u,
            place.v, d.red, d.green, d.blue, h.red, h.green, h.blue};
}

tools::Packet listPacket(const std::vector<Elements>& vertices, ListKind kind) {
    std::vector<float> elements;
    for (const Elements& vertex : vertices) {
        elements.insert(elements.end(), vertex.begin(), vertex.begin() + kind.numVars);
    }
    tools::VertList list = tools::floatVertList(kind.numVars, elements);
    list.vlFlags = kind.vlFlags;
    return vertListPacket(list);
}

void writeColour(base::ByteWriter& writer, base::Rgb colour) {
    writer.u8(colour.red).u8(colour.green).u8(colour.blue);
}

// The eight bytes of a shader, as one number.
using ShaderRecord = std::uint64_t;

// One byte for the kind, three for the colour, one for the opacity and three for the map make
// eight. As a number the record can be ordered, which the map in `Table` needs. Map 7 is written
// as "7  ".
ShaderRecord recordOf(const Shader& shader) {
    std::string map = shader.textureMap != 0 ? std::to_string(shader.textureMap) : "";
    map.resize(MapNumberWidth, ' ');
    base::ByteWriter writer;
    writeColour(writer.write(shader.kind), shader.colour);
    writer.u8(shader.opacity).put(base::asBytes(map));
    return base::ByteReader(writer.bytes()).read<ShaderRecord>();
}

tools::Packet shaderPacket(const std::vector<ShaderRecord>& shaders) {
    base::ByteWriter writer;
    for (const ShaderRecord shader : shaders) {
        writer.write(shader);
    }
    return {makeTag(ModelPacket::Shaders), writer.bytes()};
}

// Numbers things in the order in which they first appear.
template <typename T> class Table {
public:
    std::uint16_t indexOf(const T& item) {
        // The present size is the index that a new item will get; an item already known keeps its
        // old one. Thus A, B, A gives 0, 1, 0. The map and the vector must grow together.
        const auto [entry, isNew] = indices_.try_emplace(item, items_.size());
        if (isNew) {
            items_.push_back(item);
        }
        return entry->second;
    }

    const std::vector<T>& items() const { return items_; }

private:
    std::map<T, std::uint16_t> indices_;
    std::vector<T> items_;
};

// As many faces from the front as one vertex list has room for. Gives those that are left.
std::span<const Face> appendPart(Packets& packets, std::span<const Face> faces, ListKind kind) {
    Table<ShaderRecord> shaders;
    Table<Elements> vertices;
    // Counts all corners of the face as new, though some may be in the table already. With 32765
    // vertices stored, a face of four waits for the next part even if it shares them all.
    const auto fits = [&](const Face& face) {
        return shaders.items().size() < MaxCount &&
               vertices.items().size() + face.corners.size() <= MaxCount;
    };
    // The tables are still empty, so a face that does not fit now never will, and `appendModel`
    // would go round forever. `faces` must not be empty here.
    if (!fits(faces.front())) {
        throw std::runtime_error("a face has too many corners");
    }
    base::ByteWriter body;
    for (; !faces.empty() && fits(faces.front()); faces = faces.subspan(1)) {
        const auto& [shader, corners] = faces.front();
        body.u16(shaders.indexOf(recordOf(shader))).u16(corners.size());
        for (const Corner& corner : corners) {
            body.u16(vertices.indexOf(elementsOf(corner)));
        }
    }
    packets.push_back(shaderPacket(shaders.items()));
    packets.push_back(listPacket(vertices.items(), kind));
    // Last of the three, because the reader resolves its indices in the tables that it has just
    // read.
    packets.push_back({makeTag(ModelPacket::Faces), body.bytes()});
    return faces;
}

// A direction travels as a normal, which orrery turns but does not move.
void appendLight(Packets& packets, const Light& light, std::uint16_t vlFlags) {
    Corner vertex;
    (light.kind == LightKind::Local ? vertex.position : vertex.normal) = light.position;
    base::ByteWriter body;
    writeColour(body.write(light.kind), light.colour);
    // The list has to come straight before the record, since the reader pairs a light with the
    // latest vertices. It has the same flags as the model's lists, so both are read in the same
    // coordinates.
    packets.push_back(listPacket({elementsOf(vertex)}, {BareVertex, vlFlags}));
    packets.push_back({makeTag(ModelPacket::Lights), body.bytes()});
}

void appendModel(Packets& packets, const Model& model, ListKind kind) {
    for (std::span faces = model.faces; !faces.empty();) {
        faces = appendPart(packets, faces, kind);
    }
    for (const Light& light : model.lights) {
        appendLight(packets, light, kind.vlFlags);
    }
}

tools::Camera cameraFor(const View& view) {
    tools::Camera camera = tools::getDefaultCamera();
    camera.projType =
        view.perspective ? tools::Projection::Perspective : tools::Projection::Parallel;
    // The scene is already in the coordinates of its view, where the eye is the origin.
    camera.eye = {};
    camera.aovDist = view.aovDist;
    camera.ppSize = view.ppSize;
    return camera;
}

} // namespace

base::Bytes encodeModel(const Model& model) {
    Packets packets;
    // The flags stay 0, so the reader takes the positions as not yet viewed and measures them from
    // the default camera's eye.
    appendModel(packets, model, {MappedVertex});
    return encodePackets(packets);
}

base::Bytes encodeNote(std::string_view text, std::size_t width) {
    return tools::encodePackets(
        {{makeTag(ModelPacket::Note), base::ByteWriter().text(text, width).bytes()}});
}

base::Bytes encodeScene(const Scene& scene) {
    Packets packets{
        cameraPacket(cameraFor(scene.view)),
        {makeTag(ModelPacket::Aspect), base::ByteWriter().f32(scene.view.aspect).bytes()}};
    appendModel(packets, scene.model, {LitVertex, tools::VertListFlag::Viewed});
    return encodePackets(packets);
}

void writeScene(std::string_view path, const Scene& scene) {
    dos::writeFile(path, encodeScene(scene));
}

} // namespace standins
