/*
 * Checks how CoroutineDelegate takes requests to start and stop routines and works them off as
 * frames pass. A request only joins a queue; each Step of the headless runtime then takes at most
 * one start and one stop from it. The fixture's Mark routine writes to two lists, one at its first
 * step and one at its end, and the tests read from these which routine ran, in which frame, and
 * whether it finished.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoroutineDelegate.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/headless/HeadlessRuntime.h"

namespace fry {
namespace {

class CoroutineDelegateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host = h.runtime().CreateObject("CoroutineDelegate")->AddComponent<CoroutineDelegate>();
        h.runtime().RegisterScene("Main", [](Runtime& r) { r.CreateObject("scenery"); });
    }

    // Records the frame of its first step, then waits the given seconds and records its end.
    Routine Mark(std::string label, double seconds = 0.0) {
        // The body of a routine does not run when Mark is called, only when the delegate starts
        // it, so the frame noted is the one of the start and not of the request.
        started.push_back({label, h.runtime().frameCount()});
        if (seconds > 0.0) {
            co_await WaitSeconds(seconds);
        }
        ended.push_back(label);
    }

    struct Start {
        std::string label;
        std::uint64_t frame;
        bool operator==(const Start&) const = default;
    };

    HeadlessRuntime h;
    CoroutineDelegate* host = nullptr;
    std::vector<Start> started;
    std::vector<std::string> ended;
};

TEST_F(CoroutineDelegateTest, StartsOneRequestPerFrameInOrder) {
    EXPECT_EQ(CoroutineDelegate::instance, host);
    host->StartCoroutineDelegate(Mark("a"));
    host->StartCoroutineDelegate(Mark("b"));
    host->StartCoroutineDelegate(Mark("c"));
    EXPECT_TRUE(started.empty());
    h.Step(3);
    EXPECT_EQ(started, (std::vector<Start>{{"a", 1}, {"b", 2}, {"c", 3}}));
    EXPECT_TRUE(host->startCoroutines.empty());
}

TEST_F(CoroutineDelegateTest, StartAndStopWaitingTogetherRunInOneFrameStartFirst) {
    RoutineHandle longOne;
    // The callback is itself a routine and gets the handle of the one just started. It writes
    // through a reference, so longOne has to outlive the frame in which the callback runs.
    host->StartCoroutineDelegate(Mark("long", 10.0), [&longOne](RoutineHandle handle) -> Routine {
        longOne = handle;
        co_return;
    });
    h.Step();
    ASSERT_TRUE(longOne);
    EXPECT_TRUE(host->IsRoutineRunning(longOne));

    host->StartCoroutineDelegate(Mark("next"));
    host->StopCoroutineDelegate(longOne);
    h.Step();
    EXPECT_EQ(started.back(), (Start{"next", 2}));
    EXPECT_FALSE(host->IsRoutineRunning(longOne));
    // 11 seconds is more than the 10 that "long" waits for, so it would show up in ended if the
    // stop had not taken effect.
    h.StepSeconds(11.0);
    EXPECT_EQ(ended, std::vector<std::string>{"next"});
}

TEST_F(CoroutineDelegateTest, RequestWithoutARoutineIsDroppedWithoutItsCallback) {
    bool called = false;
    // An empty routine still uses up its frame: nothing starts in frame 1, and "after" starts in
    // frame 2.
    host->StartCoroutineDelegate(Routine{}, [&called](RoutineHandle) -> Routine {
        called = true;
        co_return;
    });
    host->StartCoroutineDelegate(Mark("after"));
    h.Step();
    EXPECT_FALSE(called);
    EXPECT_TRUE(started.empty());
    h.Step();
    EXPECT_EQ(started, (std::vector<Start>{{"after", 2}}));
    // A routine done in its first step leaves no handle, so there is no callback either.
    host->StartCoroutineDelegate(Mark("instant"), [&called](RoutineHandle) -> Routine {
        called = true;
        co_return;
    });
    h.Step();
    EXPECT_FALSE(called);
}

TEST_F(CoroutineDelegateTest, RoutinesOutliveTheirRequesterAndSceneLoads) {
    GameObject* requester = h.runtime().CreateObject("requester");
    host->StartCoroutineDelegate(Mark("survivor", 1.0));
    h.runtime().Destroy(requester);
    h.Step();
    h.runtime().LoadScene("Main");
    h.Step();
    // The scene load must leave the host object alive, since the waiting routine runs on it and
    // ends only a second later.
    EXPECT_EQ(h.runtime().Find("CoroutineDelegate"), host->gameObject());
    h.StepSeconds(1.0);
    EXPECT_EQ(ended, std::vector<std::string>{"survivor"});
}

TEST_F(CoroutineDelegateTest, ASecondCopyDestroysItself) {
    GameObject* second = h.runtime().CreateObject("CoroutineDelegate2");
    second->AddComponent<CoroutineDelegate>();
    EXPECT_EQ(CoroutineDelegate::instance, host);
    // The copy is marked for destruction as soon as the component is added, but it can be found
    // until the frame ends. The instance pointer must stay on the first one throughout.
    EXPECT_TRUE(second->IsDestroyRequested());
    h.Step();
    EXPECT_EQ(h.runtime().Find("CoroutineDelegate2"), nullptr);
    EXPECT_EQ(CoroutineDelegate::instance, host);
}

}  // namespace
}  // namespace fry
