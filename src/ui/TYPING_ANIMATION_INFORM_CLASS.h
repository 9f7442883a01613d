#pragma once

#include <string>

#include "engine/Text.h"
#include "engine/WeakRef.h"
#include "ui/TYPING_MODE.h"

namespace fry {

// A typing animation waiting in its group's queue.
class TYPING_ANIMATION_INFORM_CLASS {
  public:
    std::string str;
    float duration = 0.0f;
    int mode = TYPING_MODE::FIXEDTIME;
    // True starts from an empty text; false appends to what the element shows.
    bool getNew = true;
    // Held weakly: the element may go with its scene while the request waits.
    WeakRef<Text> sceneText;
};

}  // namespace fry
