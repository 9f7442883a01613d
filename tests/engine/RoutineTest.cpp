/*
 * Drives coroutine routines frame by frame on a headless runtime and compares the frames at which
 * they ran with the expected ones. Host supplies the routines and records into steps; the fixture
 * puts one Host on an object, and each test starts a routine and then calls Step. A routine runs
 * up to its first wait inside StartRoutine, and later parts run during Step. The expected numbers
 * rest on sixty frames to a second of game time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/headless/HeadlessRuntime.h"

using namespace fry;

namespace {

struct Host : Component {
    std::vector<std::uint64_t> steps;  // frame of each step
    RoutineHandle self;

    // The frame is recorded before each wait, so a count of 4 gives four entries, and the last
    // wait is followed by nothing but the end of the routine.
    Routine Ticker(float seconds, int count) {
        for (int i = 0; i < count; ++i) {
            steps.push_back(gameObject()->runtime().frameCount());
            co_await WaitSeconds(seconds);
        }
    }
    Routine Realtime(double seconds) {
        steps.push_back(gameObject()->runtime().frameCount());
        co_await WaitRealtime(seconds);
        steps.push_back(gameObject()->runtime().frameCount());
    }
    Routine EveryFrame() {
        for (;;) {
            steps.push_back(gameObject()->runtime().frameCount());
            co_await NextFrame();
        }
    }
    Routine StopsItself() {
        // StartRoutine returns the handle only after the first step has run, so this wait gives
        // the test time to store it in self before StopRoutine needs it.
        co_await NextFrame();
        steps.push_back(1);
        StopRoutine(self);
        steps.push_back(2);  // the step goes on until it suspends
        co_await NextFrame();
        steps.push_back(3);
    }
    Routine Throws() {
        // The wait moves the throw out of StartRoutine and into a later Step, so the exception
        // arises while the runtime is resuming the routine.
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};

class RoutineTest : public ::testing::Test {
  protected:
    // Members are initialised in the order they are declared, and each one below uses those above
    // it, so this order must stay.
    fry::HeadlessRuntime h;
    Runtime& rt = h.runtime();
    GameObject* o = rt.CreateObject("host");
    Host* host = o->AddComponent<Host>();
};

TEST_F(RoutineTest, TheFirstStepRunsInsideStartRoutine) {
    h.Step();
    host->StartRoutine(host->EveryFrame());
    ASSERT_EQ(host->steps.size(), 1u);
    EXPECT_EQ(host->steps[0], 1u);
    h.Step(2);
    EXPECT_EQ(host->steps, (std::vector<std::uint64_t>{1, 2, 3}));
}

TEST_F(RoutineTest, AThirdOfASecondOfGameTimeIsExactlyTwentyFrames) {
    // 10 / 30 in single precision is a hair above a third; the wait must not slip a frame.
    const float tick = 10.0f / 30.0f;
    host->StartRoutine(host->Ticker(tick, 4));
    h.Step(60);
    // The first entry is frame 0 because the routine starts before any Step; each wait then adds
    // twenty frames, a third of sixty.
    EXPECT_EQ(host->steps, (std::vector<std::uint64_t>{0, 20, 40, 60}));
}

TEST_F(RoutineTest, RealtimeWaitsIgnoreTheTimeScale) {
    rt.SetTimeScale(0.0f);
    host->StartRoutine(host->Realtime(0.5));
    h.Step(30);
    EXPECT_EQ(host->steps, (std::vector<std::uint64_t>{0, 30}));
    EXPECT_DOUBLE_EQ(rt.time(), 0.0);
}

TEST_F(RoutineTest, GameTimeWaitsStandStillWhileTimeIsStopped) {
    rt.SetTimeScale(0.0f);
    host->StartRoutine(host->Ticker(0.5f, 2));
    // 120 frames would cover the half-second wait four times over, yet the second entry comes only
    // after time runs again for 30 frames.
    h.Step(120);
    EXPECT_EQ(host->steps.size(), 1u);
    rt.SetTimeScale(1.0f);
    h.Step(30);
    EXPECT_EQ(host->steps.size(), 2u);
}

TEST_F(RoutineTest, StoppingByHandleEndsTheRoutine) {
    RoutineHandle handle = host->StartRoutine(host->EveryFrame());
    h.Step(2);
    EXPECT_TRUE(host->IsRoutineRunning(handle));
    host->StopRoutine(handle);
    EXPECT_FALSE(host->IsRoutineRunning(handle));
    h.Step(3);
    // One step ran at the start and two in the frames before the stop; the three frames after it
    // add none.
    EXPECT_EQ(host->steps.size(), 3u);
    host->StopRoutine(handle);  // stopping twice is harmless
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheObjectStopsItsRoutines) {
    RoutineHandle a = host->StartRoutine(host->EveryFrame());
    // Deactivating stops the routine at once, with no Step in between, whereas the effect of
    // Destroy is checked after the next Step.
    o->SetActive(false);
    EXPECT_FALSE(host->IsRoutineRunning(a));
    o->SetActive(true);
    RoutineHandle b = host->StartRoutine(host->EveryFrame());
    h.Step();
    rt.Destroy(o);
    h.Step();
    EXPECT_FALSE(rt.routines().IsRunning(b));
    EXPECT_EQ(rt.routines().Count(), 0);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfFinishesItsStepAndNeverResumes) {
    host->self = host->StartRoutine(host->StopsItself());
    h.Step(3);
    EXPECT_FALSE(host->IsRoutineRunning(host->self));
    EXPECT_EQ(host->steps, (std::vector<std::uint64_t>{1, 2}));
}

TEST_F(RoutineTest, AStartOnAnInactiveObjectIsRefused) {
    o->SetActive(false);
    EXPECT_FALSE(host->StartRoutine(host->EveryFrame()));
    EXPECT_TRUE(host->steps.empty());
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    // The error count is shared by the whole process, so the test compares it with its value
    // beforehand instead of with zero.
    const int errors = Log::ErrorCount();
    RoutineHandle handle = host->StartRoutine(host->Throws());
    h.Step(2);
    EXPECT_FALSE(host->IsRoutineRunning(handle));
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

TEST_F(RoutineTest, WaitUntilIsCheckedOncePerFrame) {
    int checks = 0;
    bool ready = false;
    bool resumed = false;
    // The coroutine reaches its captures through this lambda object, which must therefore outlive
    // the routine. Calling a temporary lambda here would leave the routine with dangling
    // references after its first wait.
    auto routine = [&]() -> Routine {
        co_await WaitUntil([&] {
            ++checks;
            return ready;
        });
        resumed = true;
    };
    host->StartRoutine(routine());
    h.Step(3);
    // Three checks after three frames also show that StartRoutine itself does not call the
    // condition; otherwise there would be four.
    EXPECT_EQ(checks, 3);
    ready = true;
    h.Step();
    EXPECT_TRUE(resumed);
}

}  // namespace
