#include "engine/RealtimeDriver.h"

#include <chrono>
#include <thread>

#include "engine/HeadlessDriver.h"
#include "engine/IPlatform.h"
#include "engine/Runtime.h"

namespace fry {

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
        const double delta = std::chrono::duration<double>(frameStart - last).count();
        last = frameStart;
        runtime_.Tick(exactFrames_ ? HeadlessDriver::kFrameSeconds : delta > 0.0 ? delta : 1.0 / fps);
        ++frames;
        if (runtime_.platform().QuitRequested()) {
            break;
        }
        const auto spent = Clock::now() - frameStart;
        if (spent < frameBudget) {
            std::this_thread::sleep_for(frameBudget - spent);
        }
    }
    return frames;
}

}  // namespace fry
