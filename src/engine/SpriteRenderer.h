#pragma once

#include <cstddef>

#include "engine/Graphic.h"
#include "engine/Sprite.h"

namespace fry {

// A world picture at the object's position, at the sprite's own size times the scale.
// Drawn before every canvas: lower sortingOrder first, then farther (larger z) first.
class SpriteRenderer : public Graphic {
  public:
    Sprite sprite;
    int sortingOrder = 0;
    bool flipX = false;
    // Size in world units used when the sprite is missing or has no size of its own.
    Vec2 fallbackSize{1.0f, 1.0f};

    bool IsWorld() const override { return true; }
    Vec2 WorldSize() const;
    void Draw(IRenderer& renderer) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Runtime;
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
    // Its place in the runtime's list of sprites to draw, while it is in it.
    std::size_t drawSlot_ = kNoSlot;
};

}  // namespace fry
