#pragma once

#include "engine/ITextMeasurer.h"

namespace fry {

// The measurer of the headless runtime: a fixed advance per character (narrow for
// ASCII, full width for Hangul and other wide scripts) and a line height of 1.2 em.
// Deterministic, so layouts computed headless are the same on every machine.
class ApproxTextMeasurer : public ITextMeasurer {
  public:
    Vec2 Measure(std::string_view utf8, int fontSize) override;
};

}  // namespace fry
