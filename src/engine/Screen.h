#pragma once

namespace fry {

// The logical screen of the current runtime, in pixels.
class Screen {
  public:
    static int width();
    static int height();
};

}  // namespace fry
