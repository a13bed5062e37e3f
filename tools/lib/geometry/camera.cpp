/*
 * Keeps a camera's viewing matrix and distance in step with the fields they follow from.
 * changeCamera copies the given fields and clears the valid flags they affect, and updateCamera
 * computes again only what is not flagged valid. So updateCamera must run after a change and
 * before viewMatrix or zDist is read. Code that sets eye, look or up directly has to clear the
 * flags itself.
 */
#include "tools/lib/geometry/camera.h"

#include "tools/lib/support/error.h"

namespace tools {
namespace {

using enum CameraFlag;

Vector lineOfSight(Vector eye, Vector look, LookIs lookIs) {
    return lookIs == LookIs::Point ? vSub(look, eye) : look;
}

// Later calls of updateCamera give true, since the camera is now parallel. A change that gives a
// positive aovDist makes it a perspective again.
bool giveUpPerspective(Camera& camera, std::string_view field) {
    Error("updateCamera: %s <= 0!\n", field);
    camera.projType = Projection::Parallel;
    return false;
}

} // namespace

Camera getDefaultCamera() {
    // Neither valid flag is set, so the first updateCamera computes both the matrix and the
    // distance.
    return {.projType = Projection::Perspective,
            .camFlags = static_cast<std::uint16_t>(LookIsDirection),
            .eye = {0, 0, -16384},
            .look = {0, 0, 1},
            .up = {0, 1, 0},
            .aovDist = 2,
            .ppSize = 16384,
            .aux1 = 384,
            .aux2 = 48384};
}

void changeCamera(Camera& camera, const Camera& change) {
    const auto take = [&](CameraFlag given, auto field) {
        if (change.has(given)) {
            camera.*field = change.*field;
        }
    };
    take(EyeGiven, &Camera::eye);
    take(LookGiven, &Camera::look);
    take(UpGiven, &Camera::up);
    take(AovDistGiven, &Camera::aovDist);
    take(PpSizeGiven, &Camera::ppSize);
    take(Aux1Given, &Camera::aux1);
    take(Aux2Given, &Camera::aux2);

    if (change.has(EyeGiven) || change.has(LookGiven)) {
        camera.clear(ViewMatrixValid);
        camera.clear(ZDistValid);
    }
    if (change.has(LookGiven)) {
        // Point or direction is a property of the look vector and changes only together with it;
        // without LookGiven the change record's flag is ignored.
        camera.set(LookIsDirection, change.has(LookIsDirection));
    }
    if (change.has(UpGiven)) {
        camera.clear(ViewMatrixValid);
    }
    if (change.has(AovDistGiven)) {
        camera.clear(AovDistUntested);
        camera.projType = camera.aovDist > 0 ? Projection::Perspective : Projection::Parallel;
    }
}

bool updateCamera(Camera& camera) {
    const LookIs lookIs = camera.has(LookIsDirection) ? LookIs::Direction : LookIs::Point;
    if (!camera.has(ViewMatrixValid)) {
        camera.viewMatrix = getViewMatrix(camera.eye, camera.look, camera.up, lookIs);
        camera.set(ViewMatrixValid);
    }
    if (!camera.has(ZDistValid)) {
        camera.zDist = static_cast<float>(vLength(lineOfSight(camera.eye, camera.look, lookIs)));
        camera.set(ZDistValid);
    }
    if (camera.projType != Projection::Perspective) {
        return true;
    }
    if (camera.zDist <= 0) {
        return giveUpPerspective(camera, "zDist");
    }
    // An aovDist still marked untested is let through even when it is 0.
    if (!camera.has(AovDistUntested) && camera.aovDist <= 0) {
        return giveUpPerspective(camera, "aovDist");
    }
    return true;
}

Matrix getViewMatrix(Vector eye, Vector look, Vector up, LookIs lookIs) {
    Matrix toEye = Identity;
    catTrans(toEye, vScale(eye, -1));

    const Vector sight = lineOfSight(eye, look, lookIs);
    const std::optional<Vector> n = vNorm(sight);
    if (!n) {
        Error("warning: here->look vector has zero length\n");
        return toEye;
    }
    // The cross product is zero when up is parallel to the sight or has no length, and then no
    // sideways axis exists.
    const std::optional<Vector> u = vNorm(vCross(up, sight));
    if (!u) {
        Error("warning: here->look and here->up vectors are colinear\n");
        return toEye;
    }
    // n and u are perpendicular unit vectors, so w has length 1 already. For the default camera n
    // = (0, 0, 1) and up = (0, 1, 0) give u = (1, 0, 0) and w = (0, 1, 0).
    const Vector w = vCross(*n, *u);
    // The axes stand in the columns because points are row vectors. The move to the origin comes
    // first, so the rotation turns about the eye.
    return catMatrix(toEye, {{{u->x, w.x, n->x, 0}, //
                              {u->y, w.y, n->y, 0},
                              {u->z, w.z, n->z, 0},
                              {0, 0, 0, 1}}});
}

} // namespace tools
