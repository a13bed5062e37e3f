// Models and scenes as packet streams; docs/formats/pipeline.md has the packets.
#pragma once

#include <string_view>

#include "standins/pipeline/model/model.h"
#include "tools/lib/packet/pac_file.h"

namespace standins {

// The major types of the pipeline's own packets.
struct ModelPacket {
    static constexpr std::uint8_t Shaders = 20;
    static constexpr std::uint8_t Faces = 21;
    static constexpr std::uint8_t Lights = 22;
    static constexpr std::uint8_t Aspect = 23;
    static constexpr std::uint8_t Note = 24;
};

// The elements of a vertex: with a normal, with a place on a map as well, and with lighting too.
inline constexpr int BareVertex = 6;
inline constexpr int MappedVertex = 8;
inline constexpr int LitVertex = 14;

inline constexpr std::size_t MapNumberWidth = 3;

// A model that is yet to be viewed and shaded. The faces come first, beginning with their shaders.
base::Bytes encodeModel(const Model& model);

// A text that no stage reads, in a body of `width` bytes.
base::Bytes encodeNote(std::string_view text, std::size_t width);

base::Bytes encodeScene(const Scene& scene);
void writeScene(std::string_view path, const Scene& scene);

// What has not been viewed is seen from the default camera. Damage throws std::runtime_error.
Scene decodeScene(const tools::Packets& packets);
Scene readScene(std::string_view path);

} // namespace standins
