/*
 * Registers two small scenes and checks when loading one destroys the old objects and builds the
 * new ones. LoadSceneImmediately sets up a starting scene at once, LoadScene takes effect at the
 * end of the current frame, and LoadSceneAsync called from an Update finishes one frame later. The
 * scene builders attach a Counter, so destroyed objects can be counted.
 */
#include <gtest/gtest.h>

#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/headless/HeadlessRuntime.h"

using namespace fry;

namespace {

struct Counter : Component {
    // Static because the counted objects are gone by the time the count is read. It also outlives
    // each test, so SetUp has to reset it.
    static inline int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

class ScenesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Counter::destroyed = 0;
        rt.RegisterScene("Title", [](Runtime& r) { r.CreateObject("TitleObject")->AddComponent<Counter>(); });
        rt.RegisterScene("Main", [](Runtime& r) { r.CreateObject("MainObject")->AddComponent<Counter>(); });
    }
    fry::HeadlessRuntime h;
    Runtime& rt = h.runtime();
};

TEST_F(ScenesTest, LoadingASceneReplacesEverythingButTheSurvivors) {
    rt.LoadSceneImmediately("Title");
    GameObject* keeper = rt.CreateObject("Keeper");
    rt.DontDestroyOnLoad(keeper);
    rt.LoadScene("Main");
    EXPECT_NE(rt.Find("TitleObject"), nullptr) << "the load waits for the end of the frame";
    h.Step();
    EXPECT_EQ(rt.Find("TitleObject"), nullptr);
    EXPECT_NE(rt.Find("MainObject"), nullptr);
    EXPECT_EQ(rt.Find("Keeper"), keeper);
    // Title holds one Counter and the keeper has none, so a single destruction is expected.
    EXPECT_EQ(Counter::destroyed, 1);
    EXPECT_EQ(rt.activeSceneName(), "Main");
}

TEST_F(ScenesTest, ABackgroundLoadAskedForInAFrameCompletesAtTheEndOfTheNextFrame) {
    struct Loader : Component {
        std::shared_ptr<AsyncOperation> op;
        void Update() override {
            // Update runs every frame and this object survives the load, so without the check a
            // new load would start each frame and replace the operation under test.
            if (!op) {
                op = gameObject()->runtime().LoadSceneAsync("Main");
            }
        }
    };
    rt.LoadSceneImmediately("Title");
    GameObject* keeper = rt.CreateObject("Loader");
    rt.DontDestroyOnLoad(keeper);
    auto* loader = keeper->AddComponent<Loader>();
    // The first Step runs Update, which asks for the load and leaves Title standing; the second
    // Step completes it.
    h.Step();
    ASSERT_TRUE(loader->op);
    EXPECT_FALSE(loader->op->isDone);
    EXPECT_NE(rt.Find("TitleObject"), nullptr);
    h.Step();
    EXPECT_TRUE(loader->op->isDone);
    EXPECT_NE(rt.Find("MainObject"), nullptr);
}

TEST_F(ScenesTest, AnUnknownSceneIsReportedAndNothingIsDestroyed) {
    rt.LoadSceneImmediately("Title");
    const int errors = Log::ErrorCount();
    rt.LoadScene("Nowhere");
    h.Step();
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    EXPECT_NE(rt.Find("TitleObject"), nullptr);
}

TEST_F(ScenesTest, ReloadingTheSameSceneBuildsItAnew) {
    rt.LoadSceneImmediately("Main");
    GameObject* first = rt.Find("MainObject");
    // The token tells whether this very object has ended. Comparing pointers would not do, since
    // the new object may be given the same address.
    auto life = first->LifeToken();
    rt.LoadScene("Main");
    h.Step();
    EXPECT_TRUE(life.expired());
    EXPECT_NE(rt.Find("MainObject"), nullptr);
    // The immediate load counts as the first and the reload as the second.
    EXPECT_EQ(rt.sceneLoadCount(), 2u);
}

}  // namespace
