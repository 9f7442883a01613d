#pragma once

#include <cstdint>

namespace fry {

class Runtime;

// Steps a runtime frame by frame at exactly 1/60 s of game and real time: the clock of
// tests and of the simulator.
class HeadlessDriver {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit HeadlessDriver(Runtime& runtime) : runtime_(runtime) {}

    void Step();
    void StepFrames(std::uint64_t frames);
    // Steps whole frames until at least `seconds` have passed.
    void StepSeconds(double seconds);

  private:
    Runtime& runtime_;
};

}  // namespace fry
