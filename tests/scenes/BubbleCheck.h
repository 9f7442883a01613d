#pragma once

#include <string>
#include <vector>

#include "engine/Rect.h"

namespace fry {

class Runtime;

namespace testing {

// Where the customers' speech bubbles stand on the shop's screen, as a player sees them:
// the picture of every bubble in sight (drawn at some size). A bubble must not cover
// another, leave the screen, or reach into the column of buttons at the right.
class BubbleCheck {
  public:
    // The pictures of the bubbles in sight, in screen pixels.
    static std::vector<Rect> Seen(const Runtime& rt);
    // The column of buttons (with their name tags), in screen pixels; empty off the shop.
    static Rect ButtonColumn(const Runtime& rt);
    // One line per fault; none when the bubbles are where they should be.
    static std::vector<std::string> Problems(const Runtime& rt);
};

}  // namespace testing
}  // namespace fry
