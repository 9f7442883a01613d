/*
 * Turns a sprite's size, position and scale into a screen rectangle and hands it to the renderer.
 * Enabling adds the component to its runtime's list and disabling takes it off again.
 */
#include "engine/SpriteRenderer.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/IRenderer.h"
#include "engine/Runtime.h"

namespace fry {

Vec2 SpriteRenderer::WorldSize() const {
    Vec2 base = fallbackSize;
    if (sprite && sprite.exists()) {
        const Vec2 px = sprite.pixelSize();
        base = {px.x / Sprite::kPixelsPerUnit, px.y / Sprite::kPixelsPerUnit};
    }
    const Vec3 s = gameObject()->lossyScale();
    // Mirrored objects have a negative scale but need a positive size; 200 pixels at scale -1.5
    // make 3 units. Draw reads the sign separately.
    return {base.x * std::fabs(s.x), base.y * std::fabs(s.y)};
}

void SpriteRenderer::Draw(IRenderer& renderer) {
    if (color.a <= 0.0f) {
        return;
    }
    const Vec2 size = WorldSize();
    if (size.x <= 0.0f || size.y <= 0.0f) {
        return;
    }
    const Vec3 center = gameObject()->position();
    const Vec3 lo =
        Camera::ScreenFromWorld(Vec3(center.x - size.x * 0.5f, center.y - size.y * 0.5f, center.z));
    const Vec3 hi =
        Camera::ScreenFromWorld(Vec3(center.x + size.x * 0.5f, center.y + size.y * 0.5f, center.z));
    // The two mirrorings cancel out: flipX on an object with negative x scale draws unflipped.
    const bool flip = flipX != (gameObject()->lossyScale().x < 0.0f);
    renderer.DrawSprite(sprite, Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, color, flip);
}

void SpriteRenderer::OnEnable() {
    gameObject()->runtime().RegisterSpriteRenderer(this);
}
void SpriteRenderer::OnDisable() {
    gameObject()->runtime().UnregisterSpriteRenderer(this);
}

}  // namespace fry
