/*
 * Draws a sprite over the object's screen rectangle, unless that is empty or the colour fully
 * transparent.
 */
#include "engine/Image.h"

#include "engine/IRenderer.h"

namespace fry {

void Image::Draw(IRenderer& renderer) {
    const Rect r = ScreenRect();
    if (r.width <= 0.0f || r.height <= 0.0f || color.a <= 0.0f) {
        return;
    }
    renderer.DrawSprite(sprite, r, color, false);
}

}  // namespace fry
