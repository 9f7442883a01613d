#pragma once

namespace fry {

// How a typing animation reads its duration. Any value other than EACHCHARTIME behaves
// as FIXEDTIME.
class TYPING_MODE {
  public:
    // The duration is the time for the whole text.
    static constexpr int FIXEDTIME = 0;
    // The duration is the time of each step.
    static constexpr int EACHCHARTIME = 1;
};

}  // namespace fry
