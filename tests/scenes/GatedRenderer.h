#pragma once

#include "engine/IRenderer.h"

namespace fry::testing {

// Passes frames on to a real renderer only while open, so that a test can step a game
// quickly and draw just the frames it looks at.
class GatedRenderer : public IRenderer {
  public:
    explicit GatedRenderer(IRenderer& inner) : inner_(inner) {}

    bool open = false;

    bool IsActive() const override { return open && inner_.IsActive(); }
    void BeginFrame(int w, int h) override { inner_.BeginFrame(w, h); }
    void DrawSprite(const Sprite& sprite, const Rect& rect, const Color& color, bool flipX) override {
        inner_.DrawSprite(sprite, rect, color, flipX);
    }
    void DrawText(std::string_view utf8, int fontSize, const Color& color, const Rect& box, TextAnchor anchor,
                  bool wrap) override {
        inner_.DrawText(utf8, fontSize, color, box, anchor, wrap);
    }
    void SetClip(const std::optional<Rect>& logical) override { inner_.SetClip(logical); }
    void EndFrame() override { inner_.EndFrame(); }

  private:
    IRenderer& inner_;
};

}  // namespace fry::testing
