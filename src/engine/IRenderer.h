#pragma once

#include <optional>
#include <string_view>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Sprite.h"
#include "engine/TextAnchor.h"

namespace fry {

// Draws a frame. Rectangles are in screen pixels of the logical screen, origin at the
// bottom left. The runtime walks the scene only when IsActive() is true.
class IRenderer {
  public:
    virtual ~IRenderer() = default;
    virtual bool IsActive() const = 0;
    virtual void BeginFrame(int screenWidth, int screenHeight) = 0;
    // A sprite stretched over the rectangle; an invalid or missing sprite draws a plain box.
    virtual void DrawSprite(const Sprite& sprite, const Rect& rect, const Color& color, bool flipX) = 0;
    virtual void DrawText(std::string_view utf8, int fontSize, const Color& color, const Rect& box,
                          TextAnchor anchor, bool wrap) = 0;
    // Keeps the drawings that follow within a rectangle of the logical screen (a list's
    // window), or lets them reach the whole screen again (nothing). A frame begins unclipped.
    virtual void SetClip(const std::optional<Rect>& logical) = 0;
    virtual void EndFrame() = 0;
};

}  // namespace fry
