/*
 * Works out the lighting of each corner and stores it there, leaving the normals as they were. For
 * each face `shade` finds the normal that looks towards the eye and the finish that its shader
 * asks for; `lightingAt` then adds up the lights for one corner. Positions and lights must already
 * be in the view's coordinates, because the eye is taken to be at the origin.
 */
#include "standins/pipeline/model/shading.h"

#include <cmath>
#include <span>

namespace standins {
namespace {

// So that a side that no light reaches still shows its colour.
constexpr Tint AmbientLight = Tint::grey(0.22F);

struct Finish {
    float diffuse = 1;
    Tint highlight;
    float sharpness = 1;
};

Finish finishOf(const Shader& shader) {
    switch (shader.kind) {
    case ShaderKind::Gouraud: return {1, Tint::grey(0.45F), 24};
    // The highlight is seven tenths the shader's colour and three tenths white.
    case ShaderKind::Metal: return {0.55F, mix(Tint::of(shader.colour), Tint::grey(1), 0.3F), 12};
    case ShaderKind::Flat: break;
    }
    return {};
}

// In a parallel view the eye has the same direction from everywhere.
Vector towardsEye(const View& view, Vector point) {
    return view.perspective ? unit(point * -1) : Vector{0, 0, -1};
}

// The sum over a fan of triangles, which a repeated corner does not upset.
Vector normalFacingEye(const Face& face, const View& view) {
    const Vector hub = face.corners.front().position;
    Vector sum;
    for (std::size_t i = 2; i < face.corners.size(); ++i) {
        sum = sum + vCross(face.corners[i - 1].position - hub, face.corners[i].position - hub);
    }
    return unit(vDot(sum, towardsEye(view, hub)) < 0 ? sum * -1 : sum);
}

Lighting lightingAt(Vector point, Vector normal, const Finish& finish, const Scene& scene) {
    const Vector toEye = towardsEye(scene.view, point);
    Lighting lighting{.diffuse = AmbientLight};
    for (const Light& light : scene.model.lights) {
        const Vector toLight =
            unit(light.kind == LightKind::Local ? light.position - point : light.position);
        const auto incidence = static_cast<float>(vDot(normal, toLight));
        if (incidence > 0) {
            const Tint colour = Tint::of(light.colour);
            // Held at 0 because the sharpness is an even number such as 24: a negative alignment
            // raised to it would turn positive and make a highlight.
            const auto alignment = std::max<float>(vDot(normal, unit(toLight + toEye)), 0);
            lighting.diffuse = lighting.diffuse + colour * (incidence * finish.diffuse);
            lighting.highlight = lighting.highlight +
                                 colour * finish.highlight * std::pow(alignment, finish.sharpness);
        }
    }
    return lighting;
}

} // namespace

void shade(Scene& scene, Facets facets) {
    for (Face& face : scene.model.faces) {
        const bool faceted = facets == Facets::Everywhere || face.shader.kind == ShaderKind::Flat;
        const Vector faceNormal = normalFacingEye(face, scene.view);
        const Finish finish = finishOf(face.shader);
        for (Corner& corner : face.corners) {
            Vector normal = unit(corner.normal);
            if (faceted || vLength(normal) == 0) {
                normal = faceNormal;
            } else if (vDot(normal, faceNormal) < 0) {
                // The normal leans to the side that the eye does not see. Turned round, it lights
                // the visible side.
                normal = normal * -1;
            }
            corner.lighting = lightingAt(corner.position, normal, finish, scene);
        }
    }
}

} // namespace standins
