/*
 * Converts points between logical screen pixels and world units for an orthographic view. The
 * instance methods and the static ones both reduce their camera to a View and pass it to the same
 * pair of inverse formulas, so ToWorld and ToScreen must change together. Enabling or disabling a
 * camera tells its runtime, and main() asks the current runtime for the camera to use.
 */
#include "engine/Camera.h"

#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Runtime.h"

namespace fry {
namespace {
struct View {
    Vec3 position;
    float halfHeight;
};

View ViewOf(const Camera* cam) {
    if (cam == nullptr) {
        return {Vec3(0.0f, 0.0f, -10.0f), 5.0f};
    }
    return {cam->gameObject()->position(), cam->orthographicSize};
}

Vec3 ToWorld(const View& v, Vec3 s) {
    const Runtime& rt = Runtime::Current();
    // With a height of 1920 pixels and a half height of 5 this is 10 / 1920, about 0.0052 units.
    // The width uses the same factor, so a wider screen shows more world instead of stretching it.
    const float unitsPerPixel = 2.0f * v.halfHeight / static_cast<float>(rt.screenHeight());
    return {v.position.x + (s.x - static_cast<float>(rt.screenWidth()) * 0.5f) * unitsPerPixel,
            v.position.y + (s.y - static_cast<float>(rt.screenHeight()) * 0.5f) * unitsPerPixel,
            v.position.z + s.z};
}

Vec3 ToScreen(const View& v, Vec3 w) {
    const Runtime& rt = Runtime::Current();
    const float pixelsPerUnit = static_cast<float>(rt.screenHeight()) / (2.0f * v.halfHeight);
    return {(w.x - v.position.x) * pixelsPerUnit + static_cast<float>(rt.screenWidth()) * 0.5f,
            (w.y - v.position.y) * pixelsPerUnit + static_cast<float>(rt.screenHeight()) * 0.5f,
            w.z - v.position.z};
}
}  // namespace

void Camera::OnEnable() {
    gameObject()->runtime().RegisterCamera(this);
}
void Camera::OnDisable() {
    gameObject()->runtime().UnregisterCamera(this);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ToWorld(ViewOf(this), screen);
}
Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ToScreen(ViewOf(this), world);
}

Camera* Camera::main() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt == nullptr ? nullptr : rt->mainCamera();
}

Vec3 Camera::WorldFromScreen(Vec3 screen) {
    return ToWorld(ViewOf(main()), screen);
}
Vec3 Camera::ScreenFromWorld(Vec3 world) {
    return ToScreen(ViewOf(main()), world);
}

Vec2 Camera::ScreenCentreOf(const GameObject* object) {
    if (const auto* g = object->GetComponent<Graphic>(); g != nullptr && !g->IsWorld()) {
        return g->ScreenRect().Center();
    }
    if (object->GetComponentInParent<Canvas>() != nullptr) {
        const Vec3 p = object->position();
        const Vec3 s = object->lossyScale();
        // The position marks the pivot, so the centre lies (0.5 - pivot) of the scaled size away:
        // width 100, scale 2 and pivot 0 move x by 100, pivot 0.5 by nothing.
        return {p.x + object->size.x * s.x * (0.5f - object->pivot.x),
                p.y + object->size.y * s.y * (0.5f - object->pivot.y)};
    }
    const Vec3 s = ScreenFromWorld(object->position());
    return {s.x, s.y};
}

}  // namespace fry
