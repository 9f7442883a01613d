#pragma once

#include "engine/Template.h"

namespace fry {

// The pooled "SpeechBubble": a stretching bubble picture whose corner with the tail is its
// pivot, and a one-line remark text that shows a term.
class SpeechBubbleTemplate {
  public:
    static constexpr int kFontSize = 52;

    static Template Make();
};

}  // namespace fry
