#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Vec2.h"

namespace fry {

class ITextMeasurer;
class Text;

// Keeps a text inside its box by lowering its font size when the words would not fit
// (in another language, a longer name): the largest size from the one it was built with
// down to `minFontSize` at which the text fits, on one line or, for a text that wraps,
// in lines broken between words. Measured again whenever the text or the box changes.
class BestFitText : public Component {
  public:
    BestFitText() { UpdatesOnlyTheView(); }

    int minFontSize = 24;

    // The size the text was laid out at, before any shrinking (0 before it woke).
    int laidOutFontSize() const { return maxFontSize_; }

    void Awake() override;
    void Update() override;

    // The size the text takes at `fontSize`: one line, or broken between words into
    // lines no wider than `width` when `width` is above 0 (a word wider than that stays
    // on a line of its own).
    static Vec2 Measure(ITextMeasurer& measurer, const std::string& text, int fontSize, float width);

  private:
    void Fit();

    Text* text_ = nullptr;
    int maxFontSize_ = 0;
    std::string fitted_;
    Vec2 fittedBox_{};
    bool done_ = false;
};

}  // namespace fry
