#pragma once

#include "engine/Template.h"

namespace fry {

// The pooled "SpeechBubble": the remark's rectangle, whose corner with the tail is its pivot,
// with a one-line remark text that shows a term and the bubble picture drawn around it.
class SpeechBubbleTemplate {
  public:
    static constexpr int kFontSize = 40;

    static Template Make();
};

}  // namespace fry
