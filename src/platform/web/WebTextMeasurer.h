#pragma once

#include <string>

#include "engine/ITextMeasurer.h"

namespace fry {

// Measures texts with the browser's own layout of the game's font, the one the canvas
// draws with, so that texts fit the boxes they are fitted to.
class WebTextMeasurer : public ITextMeasurer {
  public:
    Vec2 Measure(std::string_view utf8, int fontSize) override;

  private:
    std::string text_;
};

}  // namespace fry
