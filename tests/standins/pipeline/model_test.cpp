/*
 * Checks the way of a model from text or packets to faces that are clipped and lit. The parser is
 * fed a description assembled from three constants, whose line numbers and counts the error cases
 * rely on. The file tests encode a model, decode it again and compare. Clipping and shading work
 * in place on small faces whose results can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "standins/pipeline/model/bar_description.h"
#include "standins/pipeline/model/clipping.h"
#include "standins/pipeline/model/model_file.h"
#include "standins/pipeline/model/shading.h"
#include "tests/standins/pipeline/fixtures.h"
#include "tests/tools/packet/model_fixtures.h"
#include "tools/lib/geometry/packets.h"

namespace standins {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing_support::rectangle;

// value() throws if the bytes are not packets, which fails the test at once.
Scene decode(const base::Bytes& bytes) { return decodeScene(tools::decodePackets(bytes).value()); }

std::vector<Vector> positionsOf(const Face& face) {
    std::vector<Vector> positions;
    for (const Corner& corner : face.corners) {
        positions.push_back(corner.position);
    }
    return positions;
}

const std::string Vertices =
    "3 6 2 2\r\n\r\n1 2  0  1  3  0\r\n-4 5  0  1  6  0\r\n7 8  0  1  -9  0\r\n\r\n";
// Number, shader, count of corners, then the corners, all counted from 1. Face 1 takes shader 2,
// the metal one, and starts at vertex 3, which is (7, 8, -9).
const std::string Faces = "1 2 3 3 1 2\r\n2 1 3 1 2 3\r\n";
const std::string Shaders =
    "shader gouraud color=1,2,3,4\r\nshader metal color=250,0,9,255 facet\r\n";

TEST(BarDescription, GivesEachFaceItsVerticesAndItsShader) {
    const Model model = parseBarDescription(Vertices + Faces + Shaders);

    ASSERT_EQ(model.faces.size(), 2);
    EXPECT_THAT(positionsOf(model.faces[0]),
                ElementsAre(Vector{7, 8, -9}, Vector{1, 2, 3}, Vector{-4, 5, 6}));
    EXPECT_EQ(model.faces[0].shader, (Shader{ShaderKind::Metal, {250, 0, 9}, 255}));
    EXPECT_EQ(model.faces[0].corners[0].normal, Vector{}) << "a facet takes its own normal";
    EXPECT_EQ(model.faces[1].shader, (Shader{ShaderKind::Gouraud, {1, 2, 3}, 4}));
    EXPECT_EQ(model.faces[1].corners[0].normal, (Vector{0, 1, 0}));
}

TEST(BarDescription, SaysWhereItIsWrong) {
    // The upper limits come from the head: vertex 4 of 3 and shader 3 of 2 are refused. So is a
    // face of two corners.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "ends too early"},
        {Vertices + Faces, "ends too early"},
        {"3 6 -1 2", "line 1: a number from 0"},
        {Vertices + "1 1 3 1 2 4", "line 7: a number from 1 to 3"},
        {Vertices + "1 3 3 1 2 3", "line 7: a number from 1 to 2"},
        {Vertices + "1 1 2 1 2", "line 7: a number from 3"},
        {Vertices + Faces + "shader phong color=1,2,3,4", "line 9: 'gouraud'"},
        {Vertices + Faces + "shader flat color=1,2,256,4", "line 9: a number from 0 to 255"},
    };
    for (const auto& wrong : cases) {
        EXPECT_THAT([&] { parseBarDescription(wrong.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(wrong.second)));
    }
}

TEST(ModelFile, JoinedFilesAreOneModelSeenFromTheDefaultCamera) {
    const Shader glass{ShaderKind::Flat, {1, 2, 3}, 99, 125};
    // Encoded files are simply put one after the other. The note in between is a packet that the
    // decoder has to pass over.
    const Scene scene =
        decode(base::ByteWriter()
                   .put(encodeModel({.lights = {{LightKind::Infinite, {1, 2, 3}, {4, 5, 6}},
                                                {LightKind::Local, {1, 2, 3}, {7, 8, 9}}}}))
                   .put(encodeModel({{rectangle(0, 0, 1, 1, 0)}}))
                   .put(encodeNote("odd", 3))
                   .put(encodeModel({{rectangle(5, 6, 7, 8, 16, glass)}}))
                   .bytes());

    ASSERT_EQ(scene.model.faces.size(), 2);
    EXPECT_EQ(scene.model.faces[0].shader, Shader{});
    EXPECT_EQ(scene.model.faces[1].shader, glass);
    // A model without a view of its own is moved along z in front of the default camera: 16 +
    // 16384 = 16400. The local light moves with it, from 3 to 16387. With a stored view, as in the
    // next test, z stays as it was.
    EXPECT_EQ(scene.model.faces[1].corners[0].position, (Vector{5, 8, 16400}));
    ASSERT_EQ(scene.model.lights.size(), 2);
    EXPECT_EQ(scene.model.lights[0].position, (Vector{1, 2, 3})) << "a direction is not moved";
    EXPECT_EQ(scene.model.lights[1].position, (Vector{1, 2, 16387}));
    EXPECT_EQ(scene.model.lights[1].colour, (base::Rgb{7, 8, 9}));
}

TEST(ModelFile, KeepsAViewedSceneThatIsTooLargeForOneVertexList) {
    Scene scene{.view = {.perspective = false, .aovDist = 0, .ppSize = 50, .aspect = 2}};
    // Four corners each make 36,000 in all. Each face has a z of its own, so a face that is tied
    // to the wrong vertex list shows in its position.
    for (int i = 0; i < 9000; ++i) {
        scene.model.faces.push_back(rectangle(0, 0, 1, 1, static_cast<float>(i)));
    }
    const Lighting lighting{{0.1F, 0.2F, 0.3F}, {0.4F, 0.5F, 0.6F}};
    // One corner of the very last face differs from the rest, so its lighting must be kept for
    // that corner alone.
    scene.model.faces.back().corners[2].lighting = lighting;

    const Scene read = decode(encodeScene(scene));

    ASSERT_EQ(read.model.faces.size(), 9000);
    EXPECT_EQ(read.model.faces.back().corners[2].position, (Vector{1, 0, 8999}));
    EXPECT_EQ(read.model.faces.back().corners[2].lighting, lighting);
    // Without perspective the half height comes from ppSize, 50 / 2, and not from the distance.
    EXPECT_EQ(read.view.halfHeight(1000), 25);
    EXPECT_EQ(read.view.aspect, 2);
}

TEST(ModelFile, RefusesDamage) {
    const auto packet = [](int major, base::Bytes body) {
        return tools::Packet{tools::makeTag(major), std::move(body)};
    };
    // The last entry matters because comparisons with a NaN are false, so an ordinary check of
    // limits further on could let it through.
    const std::vector<tools::Packet> damaged{
        packet(ModelPacket::Faces, {0, 0, 3, 0, 0, 0, 1, 0, 4, 0}), // no such vertex
        packet(ModelPacket::Faces, {1, 0, 3, 0, 0, 0, 1, 0, 2, 0}), // no such shader
        packet(ModelPacket::Faces, {0, 0, 0, 0}),
        packet(ModelPacket::Faces, {0, 0, 3, 0, 0, 0}),
        packet(ModelPacket::Shaders, {3, 0, 0, 0, 0, ' ', ' ', ' '}),
        packet(ModelPacket::Shaders, {0, 0, 0, 0, 0, '.', '.', '/'}),
        packet(ModelPacket::Aspect, {0, 0, 0, 0}),
        cameraPacket(tools::Camera{.projType = tools::Projection::Perspective}),
        vertListPacket(tools::floatVertList(2, {0, std::numeric_limits<float>::quiet_NaN()})),
    };
    for (const tools::Packet& last : damaged) {
        // The damaged packet comes last, behind a model that decodes without it. That model also
        // supplies the vertices and the shader that a face packet refers to.
        tools::Packets packets = *tools::decodePackets(encodeModel({{rectangle(0, 0, 1, 1, 0)}}));
        packets.push_back(last);
        // The entry's index is found from its address, so the loop variable has to stay a
        // reference into the vector.
        EXPECT_THROW(decodeScene(packets), std::runtime_error) << &last - damaged.data();
    }
}

TEST(Clipping, CutsAtBothPlanesAndDropsWhatIsOutside) {
    // Along both long edges y is z / 10, and on the second x is 80 * (1 - z / 400). The near plane
    // at 100 therefore cuts at x = 0 and 60 with y = 10, the far one at 250 at x = 0 and 30 with y
    // = 25.
    Face slope{.corners = {{{0, 0, 0}}, {{0, 40, 400}}, {{80, 0, 0}}}};
    // The light falls evenly from 1 at z = 0 to 0 at z = 400, so the new corners must get 0.75 and
    // 0.375.
    slope.corners[1].lighting.diffuse = Tint::grey(0);
    // The two rectangles lie one unit outside either plane and must vanish.
    std::vector faces{rectangle(0, 0, 1, 1, 99), slope, rectangle(0, 0, 1, 1, 251)};

    clip(faces, {100, 250});

    ASSERT_EQ(faces.size(), 1);
    EXPECT_THAT(positionsOf(faces[0]),
                testing::UnorderedElementsAre(Vector{0, 10, 100}, Vector{0, 25, 250},
                                              Vector{30, 25, 250}, Vector{60, 10, 100}));
    for (const Corner& corner : faces[0].corners) {
        EXPECT_FLOAT_EQ(corner.lighting.diffuse.red, 1 - corner.position.z / 400);
    }
}

// At the origin of a face that the eye looks straight at, under one red light.
Lighting lit(ShaderKind kind, Vector normal, Light light, Facets facets = Facets::AsModelled,
             bool reversed = false) {
    // Replaces the caller's colour. Green and blue thus get nothing but ambient light, which the
    // tests subtract.
    light.colour = {255, 0, 0};
    // Left and top are 0, so corner 0, the one measured, lies straight ahead at (0, 0, 100). The
    // face is black, yet its lighting is not, because the two are kept apart.
    Face face = rectangle(0, -1, 1, 0, 100, {.kind = kind, .colour = {0, 0, 0}});
    face.corners[0].normal = normal;
    if (reversed) {
        // Turns the winding round but leaves corner 0 in its place.
        std::swap(face.corners[1], face.corners[3]);
    }
    Scene scene{{{face}, {light}}};
    shade(scene, facets);
    return scene.model.faces[0].corners[0].lighting;
}

TEST(Shading, FollowsTheCosineOnTheSideThatIsSeen) {
    using enum ShaderKind;
    // A direction of length 5. The side that is seen faces -z, so the cosine is 3 / 5 = 0.6.
    constexpr Light Slanting{.position = {0, 4, -3}};
    // A flat face ignores the normal of its corner, which would give 4 / 5. The local light is (0,
    // 30, -40) away from the corner, hence 40 / 50 = 0.8. The normal (0, 8, -6) points along the
    // light and gives 1, as does its opposite, since normals are turned towards the eye. Without a
    // corner normal, or with facets everywhere, a Gouraud face uses its own.
    const std::vector<std::pair<Lighting, float>> cases{
        {lit(Flat, {0, 1, 0}, Slanting), 0.6F},
        {lit(Flat, {}, Slanting, Facets::AsModelled, true), 0.6F},
        {lit(Flat, {}, {.position = {0, 4, 3}}), 0},
        {lit(Flat, {}, {LightKind::Local, {0, 30, 60}}), 0.8F},
        {lit(Gouraud, {}, Slanting), 0.6F},
        {lit(Gouraud, {0, 8, -6}, Slanting), 1},
        {lit(Gouraud, {0, -8, 6}, Slanting), 1},
        {lit(Gouraud, {0, 8, -6}, Slanting, Facets::Everywhere), 0.6F},
    };
    for (const auto& [lighting, cosine] : cases) {
        // Green has only the ambient light.
        EXPECT_GT(lighting.diffuse.green, 0);
        EXPECT_NEAR(lighting.diffuse.red - lighting.diffuse.green, cosine, 1e-6);
    }
}

TEST(Shading, PutsHighlightsWhereTheLightIsMirroredButNotOnFlatFaces) {
    constexpr Light Frontal{.position = {0, 0, -1}};
    EXPECT_GT(lit(ShaderKind::Gouraud, {}, Frontal).highlight.red, 0.3);
    // This normal is tilted by 45 degrees, which sends the reflection 90 degrees away from the
    // eye.
    EXPECT_LT(lit(ShaderKind::Gouraud, {0, 1, -1}, Frontal).highlight.red, 0.01);
    EXPECT_EQ(lit(ShaderKind::Flat, {}, Frontal).highlight, Tint{});
}

} // namespace
} // namespace standins
