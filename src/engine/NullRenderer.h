/*
 * Fulfils the IRenderer interface with empty bodies, so a frame can go through the same calls and
 * leave no output, while IsActive answers false throughout.
 */
#pragma once

#include "engine/IRenderer.h"

namespace fry {

// Draws nothing: the headless runtime's renderer.
class NullRenderer : public IRenderer {
  public:
    bool IsActive() const override { return false; }
    void BeginFrame(int, int) override {}
    void DrawSprite(const Sprite&, const Rect&, const Color&, bool) override {}
    void DrawText(std::string_view, int, const Color&, const Rect&, TextAnchor, bool) override {}
    void SetClip(const std::optional<Rect>&) override {}
    void EndFrame() override {}
};

}  // namespace fry
