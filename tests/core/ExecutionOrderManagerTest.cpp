/*
 * Tests the dispatcher that runs bound actions in fixed phases: start phases once on the first
 * frame, update phases on each frame. Bind and Release are static and reach the dispatcher through
 * ExecutionOrderManager::instance, so the fixture creates it before a test binds anything. Actions
 * append labels to a shared log, and its order after a Step shows the order of phases and of
 * actions within a phase. The last test does without the fixture, to see what binding does when
 * there is no dispatcher or no runtime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ExecutionOrderManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessRuntime.h"

namespace fry {
namespace {

class ExecutionOrderManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* o = h.runtime().CreateObject("ExecutionOrderManager");
        dispatcher = o->AddComponent<ExecutionOrderManager>();
        owner = h.runtime().CreateObject("owner");
    }

    // Ties the action to an object, by default the fixture's owner. Its lifetime decides whether
    // the action still runs, which the test with a doomed object relies on.
    Action Record(const std::string& label, GameObject* by = nullptr) {
        return Action::Bind(by != nullptr ? by : owner, [this, label] { log.push_back(label); });
    }

    HeadlessRuntime h;
    ExecutionOrderManager* dispatcher = nullptr;
    GameObject* owner = nullptr;
    std::vector<std::string> log;
};

TEST_F(ExecutionOrderManagerTest, CountsItsPhasesAndRegistersItself) {
    EXPECT_EQ(ExecutionOrderManager::instance, dispatcher);
    EXPECT_EQ(dispatcher->startOrderLength, 4);
    EXPECT_EQ(dispatcher->updateOrderLength, 4);
    // There is one list for each phase, and the phase's position is its index, so list 0 of the
    // update lists belongs to UpdateInput.
    EXPECT_EQ(dispatcher->startFunctionList.size(), 4u);
    EXPECT_EQ(dispatcher->updateFunctionList.size(), 4u);
    EXPECT_TRUE(dispatcher->StartOnce);
}

TEST_F(ExecutionOrderManagerTest, StartPhasesRunOnceOnTheFirstFrameInPhaseOrder) {
    // Bound out of order on purpose: the phase decides first, and the order of binding counts only
    // inside a phase, as with data1 and data2.
    ExecutionOrderManager::Bind(StartOrders::SecondInit, Record("second"));
    ExecutionOrderManager::Bind(StartOrders::Init, Record("init"));
    ExecutionOrderManager::Bind(StartOrders::LoadData, Record("data1"));
    ExecutionOrderManager::Bind(StartOrders::LoadInit, Record("loadinit"));
    ExecutionOrderManager::Bind(StartOrders::LoadData, Record("data2"));
    EXPECT_TRUE(log.empty());

    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"data1", "data2", "loadinit", "init", "second"}));
    EXPECT_FALSE(dispatcher->StartOnce);

    h.Step(3);
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(ExecutionOrderManagerTest, StartBindingAfterTheFirstFrameRunsInsideBind) {
    // This frame uses up the single start pass. A start action bound later would wait for ever in
    // a list, so Bind runs it at once and does not keep it for the next frame.
    h.Step();
    ExecutionOrderManager::Bind(StartOrders::Init, Record("late"));
    EXPECT_EQ(log, std::vector<std::string>{"late"});
    h.Step();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(ExecutionOrderManagerTest, UpdatePhasesRunEveryFrameAfterTheStartPhases) {
    ExecutionOrderManager::Bind(UpdateOrders::DestroyWalls, Record("walls"));
    ExecutionOrderManager::Bind(UpdateOrders::UpdateInput, Record("input"));
    ExecutionOrderManager::Bind(UpdateOrders::MovingCamera, Record("camera"));
    ExecutionOrderManager::Bind(StartOrders::SecondInit, Record("start"));
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "input", "camera", "walls"}));
    log.clear();
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"input", "camera", "walls"}));
}

TEST_F(ExecutionOrderManagerTest, DuplicatesRunTwiceAndReleaseTakesTheFirstOnly) {
    // The same Action object is kept and bound twice because Release has to recognise it. A second
    // call to Record would make a separate action with the same label.
    const Action tick = Record("tick");
    ExecutionOrderManager::Bind(UpdateOrders::UpdateInput, tick);
    ExecutionOrderManager::Bind(UpdateOrders::UpdateInput, Record("other"));
    ExecutionOrderManager::Bind(UpdateOrders::UpdateInput, tick);
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "other", "tick"}));

    // Takes out the entry at the front only, so tick, other, tick becomes other, tick.
    EXPECT_TRUE(ExecutionOrderManager::Release(UpdateOrders::UpdateInput, tick));
    log.clear();
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"other", "tick"}));

    // Tick is bound to another phase, so nothing matches here, and the two entries left under
    // UpdateInput must stay.
    EXPECT_FALSE(ExecutionOrderManager::Release(UpdateOrders::MovingCamera, tick));
    EXPECT_EQ(dispatcher->updateFunctionList[0].size(), 2u);
}

TEST_F(ExecutionOrderManagerTest, ActionBoundDuringAPassRunsInTheSamePass) {
    // Binding from inside an action makes the list grow while it is being run, so the pass has to
    // cope with new entries and reach them. The check on the log's size lets only the first run
    // bind "inner".
    ExecutionOrderManager::Bind(UpdateOrders::MovingCamera, Action::Bind(owner, [this] {
                                    log.push_back("outer");
                                    if (log.size() == 1) {
                                        ExecutionOrderManager::Bind(UpdateOrders::MovingCamera,
                                                                    Record("inner"));
                                    }
                                }));
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(ExecutionOrderManagerTest, ActionsOfDestroyedObjectsAreDroppedUnrun) {
    GameObject* doomed = h.runtime().CreateObject("doomed");
    ExecutionOrderManager::Bind(UpdateOrders::UpdateInput, Record("doomed", doomed));
    ExecutionOrderManager::Bind(UpdateOrders::UpdateInput, Record("kept"));
    ExecutionOrderManager::Bind(StartOrders::LoadData, Record("doomed-start", doomed));
    h.runtime().Destroy(doomed);
    h.Step();  // the object goes at the end of this frame, after the passes
    // During the first frame the doomed object still existed, so its actions could still run.
    // Clearing the log leaves only what happens after it is gone.
    log.clear();
    h.Step();
    EXPECT_EQ(log, std::vector<std::string>{"kept"});
    // The dead entry is removed from the list and not just skipped, so such entries do not build
    // up.
    EXPECT_EQ(dispatcher->updateFunctionList[0].size(), 1u);
}

TEST_F(ExecutionOrderManagerTest, ExecuteFunctionRunsOnePhaseOnDemand) {
    ExecutionOrderManager::Bind(StartOrders::Init, Record("init"));
    ExecutionOrderManager::Bind(UpdateOrders::UpdateCameraBoundary, Record("bounds"));
    // No frame has passed, so these calls run the phases directly. UpdateInput has nothing bound
    // and adds nothing to the log.
    dispatcher->ExecuteFunction(StartOrders::Init);
    dispatcher->ExecuteFunction(UpdateOrders::UpdateCameraBoundary);
    dispatcher->ExecuteFunction(UpdateOrders::UpdateInput);
    EXPECT_EQ(log, (std::vector<std::string>{"init", "bounds"}));
}

TEST(ExecutionOrderManagerBindings, IgnoredOutsideAGameAndWithoutADispatcher) {
    int runs = 0;
    {
        // The inner block ends the runtime's life at its closing brace, which puts the bindings
        // after it in the state of an application that is not playing.
        HeadlessRuntime h;
        GameObject* o = h.runtime().CreateObject("owner");
        // Playing, but no dispatcher in the scene: reported, not run, no crash.
        ExecutionOrderManager::Bind(UpdateOrders::UpdateInput, Action::Bind(o, [&runs] { ++runs; }));
        EXPECT_EQ(Log::ErrorCount(), 1);
        // With no dispatcher there is nothing to search, so Release answers false, also for an
        // empty Action.
        EXPECT_FALSE(ExecutionOrderManager::Release(UpdateOrders::UpdateInput, Action{}));
    }
    // No runtime: the application is not playing.
    ExecutionOrderManager::Bind(StartOrders::LoadData, Action::Free([&runs] { ++runs; }));
    // A free action has no owning object, and without a runtime there is none to give it. Even so
    // it must not run.
    ExecutionOrderManager::Bind(UpdateOrders::UpdateInput, Action::Free([&runs] { ++runs; }));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(ExecutionOrderManager::instance, nullptr);
}

}  // namespace
}  // namespace fry
