#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/IRenderer.h"

namespace fry {

class SdlRenderer;

namespace testing {

// Passes a frame on to an offscreen SDL renderer and notes every text drawn in it: its
// words, its size and colour, its box, and the pixels its letters covered as they were just
// before the text was drawn (the background the player reads it against).
class TextWatch : public IRenderer {
  public:
    struct Drawn {
        std::string text;
        int pixelSize = 0;
        Color color;
        Rect box;
        // The relative luminance (0 black .. 1 white) of each output pixel the letters
        // changed, as it was before them (of every pixel of the box when they changed none);
        // empty when the text fell wholly outside the output or its list's window.
        std::vector<float> background;
    };

    explicit TextWatch(SdlRenderer& inner) : inner_(inner) {}

    // The texts of the frame drawn last (or being drawn), in drawing order.
    const std::vector<Drawn>& texts() const { return texts_; }
    // The drawn text of that box and words; null when none was drawn there.
    const Drawn* Find(const std::string& text, const Rect& box) const;

    // The relative luminance of an sRGB colour, as WCAG defines it.
    static float Luminance(float r, float g, float b);
    // The contrast ratio of two relative luminances (1 .. 21).
    static float Contrast(float a, float b);

    bool IsActive() const override;
    void BeginFrame(int w, int h) override;
    void DrawSprite(const Sprite& sprite, const Rect& rect, const Color& color, bool flipX) override;
    void DrawText(std::string_view utf8, int fontSize, const Color& color, const Rect& box, TextAnchor anchor,
                  bool wrap) override;
    void SetClip(const std::optional<Rect>& logical) override;
    void EndFrame() override;

  private:
    SdlRenderer& inner_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    std::optional<Rect> clip_;
    std::vector<Drawn> texts_;
};

}  // namespace testing
}  // namespace fry
