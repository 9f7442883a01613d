#pragma once

#include <cstdint>

namespace fry {

// The current runtime's clocks. time and deltaTime are game time (scaled);
// realtimeSinceStartup is real time. Inside a fixed step deltaTime is the step, 0.02 s.
class Time {
  public:
    static double time();
    static double deltaTime();
    static double realtimeSinceStartup();
    static double unscaledDeltaTime();
    static std::uint64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static constexpr double fixedDeltaTime = 0.02;
};

}  // namespace fry
