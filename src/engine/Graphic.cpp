/*
 * Works out where UI objects lie on the screen, from their world position, scale, size and pivot,
 * and widens that rectangle for touches. World-space canvases need a projection through the camera
 * as well.
 */
#include "engine/Graphic.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"

namespace fry {

Rect Graphic::ScreenRect() const {
    return ScreenRectOf(gameObject());
}

Rect Graphic::ScreenRectOf(const GameObject* o) {
    const Vec3 p = o->position();
    const Vec3 s = o->lossyScale();
    // A negative scale mirrors the object, but its width must stay positive.
    const float w = o->size.x * std::fabs(s.x);
    const float h = o->size.y * std::fabs(s.y);
    // With x 100, width 50 and pivot 0.5 the left edge is at 75.
    const Rect local{p.x - w * o->pivot.x, p.y - h * o->pivot.y, w, h};
    const Canvas* root = Canvas::RootOf(o);
    if (root == nullptr || !root->IsWorldSpace()) {
        return local;
    }
    // On a world-space canvas the rectangle is in world units: project it.
    const Vec3 lo = Camera::ScreenFromWorld(Vec3(local.x, local.y, p.z));
    const Vec3 hi = Camera::ScreenFromWorld(Vec3(local.x + local.width, local.y + local.height, p.z));
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect Graphic::TouchRect() const {
    Rect r = ScreenRect();
    const Vec2 size = gameObject()->size;
    if (size.x > 0.0f && touchSize.x > size.x) {
        // Size 40, touchSize 80 and 60 pixels on screen give 120, with the left edge moved 30
        // outwards.
        const float grown = r.width * touchSize.x / size.x;
        r.x -= (grown - r.width) * 0.5f;
        r.width = grown;
    }
    if (size.y > 0.0f && touchSize.y > size.y) {
        const float grown = r.height * touchSize.y / size.y;
        r.y -= (grown - r.height) * 0.5f;
        r.height = grown;
    }
    return r;
}

}  // namespace fry
