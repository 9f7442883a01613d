#pragma once

#include "engine/ApproxTextMeasurer.h"
#include "engine/ITextMeasurer.h"

namespace fry {

class FontCache;

// Measures texts with the font they are drawn in. Sizes are pixels of the logical screen.
// A text with line breaks measures as its widest line by its lines' height. Without a
// usable font it falls back to the approximate measurer, so layouts still work.
class SdlTextMeasurer : public ITextMeasurer {
  public:
    explicit SdlTextMeasurer(FontCache& fonts) : fonts_(fonts) {}

    Vec2 Measure(std::string_view utf8, int fontSize) override;

  private:
    FontCache& fonts_;
    ApproxTextMeasurer fallback_;
};

}  // namespace fry
