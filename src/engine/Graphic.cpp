#include "engine/Graphic.h"

#include <cmath>

#include "engine/GameObject.h"

namespace fry {

Rect Graphic::ScreenRect() const {
    const GameObject* o = gameObject();
    const Vec3 p = o->position();
    const Vec3 s = o->lossyScale();
    const float w = o->size.x * std::fabs(s.x);
    const float h = o->size.y * std::fabs(s.y);
    return {p.x - w * o->pivot.x, p.y - h * o->pivot.y, w, h};
}

}  // namespace fry
