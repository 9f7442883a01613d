/*
 * Each pass pumps events, then checks the hold, ticks, checks for quit and sleeps off the rest of
 * the frame's budget. A pass that is held is not counted as a frame.
 */
#include "engine/RealtimeDriver.h"

#include <chrono>
#include <thread>

#include "engine/HeadlessDriver.h"
#include "engine/IPlatform.h"
#include "engine/Runtime.h"

namespace fry {
namespace {
// How often a held game looks at the window's events.
constexpr std::chrono::milliseconds kHeldPoll{50};
}  // namespace

long RealtimeDriver::Run(long maxFrames) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    long frames = 0;
    while (maxFrames <= 0 || frames < maxFrames) {
        const int fps = runtime_.targetFrameRate() > 0 ? runtime_.targetFrameRate() : 60;
        const auto frameBudget = std::chrono::duration<double>(1.0 / fps);
        const auto frameStart = Clock::now();
        if (pumpEvents_ && !pumpEvents_()) {
            break;
        }
        if (held_ && held_()) {
            std::this_thread::sleep_for(kHeldPoll);
            // Backdated by one frame, about 16.7 ms at 60 fps, so the next tick does not see the
            // time spent held.
            last = Clock::now() - std::chrono::duration_cast<Clock::duration>(frameBudget);
            continue;
        }
        const double delta = std::chrono::duration<double>(frameStart - last).count();
        last = frameStart;
        runtime_.Tick(exactFrames_ ? HeadlessDriver::kFrameSeconds : delta > 0.0 ? delta : 1.0 / fps);
        ++frames;
        if (runtime_.platform().QuitRequested()) {
            break;
        }
        // At 60 fps a 10 ms frame sleeps about 6.7 ms; a 20 ms frame does not sleep, and its full
        // length reaches the next tick as delta.
        const auto spent = Clock::now() - frameStart;
        if (spent < frameBudget) {
            std::this_thread::sleep_for(frameBudget - spent);
        }
    }
    return frames;
}

}  // namespace fry
