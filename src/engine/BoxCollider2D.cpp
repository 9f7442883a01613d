/*
 * Keeps the box registered with the runtime while enabled and works out its world rectangle afresh
 * on each call.
 */
#include "engine/BoxCollider2D.h"

#include <cmath>

#include "engine/Runtime.h"

namespace fry {

Rect BoxCollider2D::WorldRect() const {
    const Vec3 p = gameObject()->position();
    const Vec3 s = gameObject()->lossyScale();
    // The size drops a mirrored scale's sign; the offset below keeps it.
    const float w = size.x * std::fabs(s.x);
    const float h = size.y * std::fabs(s.y);
    return {p.x + offset.x * s.x - w * 0.5f, p.y + offset.y * s.y - h * 0.5f, w, h};
}

void BoxCollider2D::OnEnable() {
    gameObject()->runtime().RegisterCollider(this);
}
void BoxCollider2D::OnDisable() {
    gameObject()->runtime().UnregisterCollider(this);
}

}  // namespace fry
