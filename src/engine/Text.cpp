/*
 * Measures a text through the runtime's measurer and draws it in the object's screen rectangle,
 * with the font scaled to match.
 */
#include "engine/Text.h"

#include "engine/IRenderer.h"
#include "engine/ITextMeasurer.h"
#include "engine/Runtime.h"

namespace fry {

Vec2 Text::PreferredSize() const {
    return gameObject()->runtime().textMeasurer().Measure(text, fontSize);
}

void Text::Draw(IRenderer& renderer) {
    if (text.empty() || color.a <= 0.0f) {
        return;
    }
    const Rect r = ScreenRect();
    if (r.width <= 0.0f || r.height <= 0.0f) {
        return;
    }
    const float scale = r.height / (gameObject()->size.y > 0.0f ? gameObject()->size.y : 1.0f);
    // A 100-high object shown 150 high turns font size 25 into 37.5, which rounds to 38.
    const int size = static_cast<int>(static_cast<float>(fontSize) * scale + 0.5f);
    renderer.DrawText(text, size, color, r, alignment, wrap);
}

}  // namespace fry
