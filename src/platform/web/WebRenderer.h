#pragma once

#include <string>
#include <vector>

#include "engine/IRenderer.h"
#include "platform/shared/FrameLayout.h"
#include "platform/shared/Letterbox.h"

namespace fry {

// Draws the game on the page's canvas (2D context), at the canvas's device pixels with the
// logical screen letterboxed inside: pictures are rasterised by the browser at the size
// they are drawn (so SVG art stays sharp on any screen), tinted, faded and flipped; texts
// in FryShop Gothic (the game's Nanum Gothic cut to its characters), laid out as the desktop
// lays them out.
class WebRenderer : public IRenderer {
  public:
    bool IsActive() const override { return true; }
    void BeginFrame(int screenWidth, int screenHeight) override;
    void DrawSprite(const Sprite& sprite, const Rect& rect, const Color& color, bool flipX) override;
    void DrawText(std::string_view utf8, int fontSize, const Color& color, const Rect& box, TextAnchor anchor,
                  bool wrap) override;
    void SetClip(const std::optional<Rect>& logical) override;
    void EndFrame() override;

    // Where the logical screen sits in the canvas's CSS pixels (those of pointer events).
    Letterbox PageLetterbox(int screenWidth, int screenHeight) const;

  private:
    struct Sizes {
        float deviceWidth = 0.0f;
        float deviceHeight = 0.0f;
        float cssWidth = 0.0f;
        float cssHeight = 0.0f;
    };
    Sizes ReadSizes() const;
    // Tells the page the sprite's file the first time it is drawn; false when it has none.
    bool Known(const Sprite& sprite);

    FrameLayout layout_;
    // Nothing is drawn while the clip leaves nothing of the screen.
    bool clippedAway_ = false;
    std::vector<signed char> known_;  // by sprite id: 0 not yet asked, 1 has a file, -1 none
    std::string text_;
};

}  // namespace fry
