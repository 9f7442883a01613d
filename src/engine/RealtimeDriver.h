#pragma once

#include <functional>

namespace fry {

class Runtime;

// Runs a runtime on the real clock until the platform asks to quit: each frame it lets
// the window deliver its events, ticks the runtime with the real time that passed, and
// sleeps to keep to the target frame rate (60 when none is set); it can hold the game still.
class RealtimeDriver {
  public:
    // `pumpEvents` delivers the window's events into the runtime; returning false ends the run.
    RealtimeDriver(Runtime& runtime, std::function<bool()> pumpEvents)
        : runtime_(runtime), pumpEvents_(std::move(pumpEvents)) {}

    // Runs until quit, or until `maxFrames` frames when it is above 0. Returns the frames run.
    long Run(long maxFrames = 0);
    // Every frame then counts exactly 1/60 s, however long it really took (a recorded run,
    // so that its replay matches); the frames are still paced by the real clock.
    void SetExactFrames(bool exact) { exactFrames_ = exact; }
    // While `held` says so (the window is in the background) the game stands still: the
    // window's events are still delivered, a few times a second, but no frame runs and no
    // time passes for the game; the first frame after counts one frame's time.
    void SetHeldWhile(std::function<bool()> held) { held_ = std::move(held); }

  private:
    Runtime& runtime_;
    std::function<bool()> pumpEvents_;
    std::function<bool()> held_;
    bool exactFrames_ = false;
};

}  // namespace fry
