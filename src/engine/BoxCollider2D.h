#pragma once

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace fry {

// Makes a world object hittable by the pointer: a box of `size` world units (times the
// object's scale) around its position plus `offset`.
class BoxCollider2D : public Component {
  public:
    Vec2 size{1.0f, 1.0f};
    Vec2 offset{};

    Rect WorldRect() const;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fry
