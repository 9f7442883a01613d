/*
 * Tests how AdmobManager turns a rewarded video into a reward routine and a close routine.
 * FakeAdvertising stands in for the network: a test triggers its events through the shared script,
 * and the manager passes them to the main thread, where they run in the next Step. A reward given
 * because no video is loaded runs inside StartVideo instead. SetAdvertising has to come before the
 * manager is created, since the manager makes its ad and starts loading as it comes up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "BuildSettings.h"
#include "FakeAdvertising.h"
#include "engine/Action.h"
#include "engine/Runtime.h"
#include "engine/headless/HeadlessRuntime.h"
#include "online/AdmobManager.h"

namespace fry {
namespace {

class AdmobManagerTest : public ::testing::Test {
  protected:
    // The members are already built when the constructor body runs, so ads_ is set here even
    // though it is declared further down.
    AdmobManagerTest() { AdmobManager::SetAdvertising(ads_); }

    // Outside a BuildScope the manager has started by the time AddComponent returns: one load is
    // already counted.
    AdmobManager* StartManager() {
        GameObject* o = h_.runtime().CreateObject("AdmobManager");
        return o->AddComponent<AdmobManager>();
    }

    // A routine owned by a scene object, counting its runs and checking it runs on the
    // test's (main) thread.
    Action Counter(int& runs) {
        GameObject* owner = h_.runtime().CreateObject("Owner");
        // The counter is held by reference and must outlive the steps in which the routine may
        // run. Binding to a live owner matters because the routine of a destroyed owner is
        // skipped.
        return Action::Bind(owner, [this, &runs] {
            EXPECT_EQ(std::this_thread::get_id(), mainThread_);
            ++runs;
        });
    }

    int Loads() {
        // The script can be used from several threads, so the count is read under its mutex and
        // returned as a copy.
        std::lock_guard lock(ads_->script->mutex);
        return ads_->script->loads;
    }
    int Shows() {
        std::lock_guard lock(ads_->script->mutex);
        return ads_->script->shows;
    }

    HeadlessRuntime h_;
    std::shared_ptr<testing::FakeAdvertising> ads_ = std::make_shared<testing::FakeAdvertising>();
    std::thread::id mainThread_ = std::this_thread::get_id();
};

TEST_F(AdmobManagerTest, LoadsOneAdWithTheTestDeviceAtStart) {
    AdmobManager* manager = StartManager();
    EXPECT_EQ(AdmobManager::instance, manager);
    EXPECT_EQ(ads_->created, 1);
    EXPECT_EQ(Loads(), 1);
    ASSERT_EQ(ads_->script->requests.size(), 1u);
    EXPECT_EQ(ads_->script->requests[0].testDevices, std::vector<std::string>{build::kAdTestDeviceId});
    // Without a production unit the build can only ask for test videos.
    EXPECT_EQ(manager->isTest, std::string(build::kAdUnitId).empty());
    EXPECT_EQ(ads_->script->adUnitId, manager->isTest ? build::kAdTestUnitId : build::kAdUnitId);
}

TEST(AdmobManagerUnit, FollowsIsTest) {
    for (const bool isTest : {true, false}) {
        // Each pass has its own runtime and fake, so the manager of the first pass cannot affect
        // the second.
        HeadlessRuntime h;
        auto ads = std::make_shared<testing::FakeAdvertising>();
        AdmobManager::SetAdvertising(ads);
        {
            // The scene sets the manager's settings before it becomes active.
            Runtime::BuildScope scope(h.runtime());
            auto* manager = h.runtime().CreateObject("AdmobManager")->AddComponent<AdmobManager>();
            manager->rewardAdId = "production-unit";
            manager->testRewardId = "test-unit";
            manager->isTest = isTest;
        }
        // The unit is checked after the scope has closed, because the ad is created from the
        // settings as they stand then.
        EXPECT_EQ(ads->script->adUnitId, isTest ? "test-unit" : "production-unit");
    }
}

TEST_F(AdmobManagerTest, NoLoadedAdGrantsTheRewardAtOnceAndNeverCloses) {
    // Set before the manager exists, because its first load happens at start.
    ads_->script->loadsSucceed = false;
    AdmobManager* manager = StartManager();
    int rewards = 0;
    int closes = 0;
    manager->StartVideo(Counter(rewards), Counter(closes));
    // No Step has run yet, so the reward came from inside StartVideo.
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Shows(), 0);
    EXPECT_EQ(Loads(), 2);  // the start's load and a new one
    h_.Step(3);
    EXPECT_EQ(closes, 0);
    // A stray reward event cannot grant it a second time.
    ads_->script->EarnReward();
    h_.Step();
    EXPECT_EQ(rewards, 1);

    // Either routine may be none.
    manager->StartVideo(Action(), Action());
    // Each StartVideo that finds no loaded ad asks for another: the load at start, one for the
    // first call and one for this call.
    EXPECT_EQ(Loads(), 3);
}

TEST_F(AdmobManagerTest, WatchedVideoRewardsOnceThenClosesOnTheMainThread) {
    AdmobManager* manager = StartManager();
    int rewards = 0;
    int closes = 0;
    manager->StartVideo(Counter(rewards), Counter(closes));
    EXPECT_EQ(Shows(), 1);
    EXPECT_EQ(rewards, 0);

    ads_->script->EarnReward();
    EXPECT_EQ(rewards, 0);  // handed to the main thread, run in the next frame
    h_.Step();
    EXPECT_EQ(rewards, 1);
    // A second reward event for the same video is ignored, because the routine is used up by its
    // first run.
    ads_->script->EarnReward();
    h_.Step();
    EXPECT_EQ(rewards, 1);

    ads_->script->Close();
    h_.Step();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Loads(), 2);  // the next ad is loading
    // A repeated close finds no routine left to run, yet it still starts another load.
    ads_->script->Close();
    h_.Step();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Loads(), 3);
}

TEST_F(AdmobManagerTest, VideoClosedEarlyRunsOnlyTheCloseRoutine) {
    AdmobManager* manager = StartManager();
    int rewards = 0;
    int closes = 0;
    manager->StartVideo(Counter(rewards), Counter(closes));
    ads_->script->Close();
    h_.Step();
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closes, 1);
}

TEST_F(AdmobManagerTest, SecondStartVideoReplacesBothRoutines) {
    AdmobManager* manager = StartManager();
    int firstRewards = 0, firstCloses = 0, secondRewards = 0, secondCloses = 0;
    manager->StartVideo(Counter(firstRewards), Counter(firstCloses));
    ads_->script->loaded = true;  // another video is ready before the first closes
    manager->StartVideo(Counter(secondRewards), Counter(secondCloses));
    ads_->script->EarnReward();
    ads_->script->Close();
    // Both events are queued before this frame, and a single Step runs the reward and the close.
    h_.Step();
    // Counts cannot be negative, so a sum of zero means that neither of the first routines ran.
    EXPECT_EQ(firstRewards + firstCloses, 0);
    EXPECT_EQ(secondRewards, 1);
    EXPECT_EQ(secondCloses, 1);
}

TEST_F(AdmobManagerTest, RoutineOfAGoneOwnerIsSkipped) {
    AdmobManager* manager = StartManager();
    GameObject* owner = h_.runtime().CreateObject("Button");
    int rewards = 0;
    manager->StartVideo(Action::Bind(owner, [&] { ++rewards; }), Action());
    h_.runtime().Destroy(owner);
    // A frame passes between Destroy and the reward, so the owner is gone before the event
    // arrives.
    h_.Step();
    ads_->script->EarnReward();
    h_.Step();
    EXPECT_EQ(rewards, 0);
}

// The scene creates its own manager each time it loads. The second one must give way to the first
// without creating another ad, which the created count of 1 confirms.
TEST_F(AdmobManagerTest, OneManagerLivesAcrossScenes) {
    h_.runtime().RegisterScene(
        "Main", [](Runtime& r) { r.CreateObject("AdmobManager")->AddComponent<AdmobManager>(); });
    h_.runtime().LoadSceneImmediately("Main");
    AdmobManager* first = AdmobManager::instance;
    ASSERT_NE(first, nullptr);
    h_.runtime().LoadScene("Main");
    // Unlike the immediate load above, this one is given two frames to take effect.
    h_.Step(2);
    EXPECT_EQ(AdmobManager::instance, first);
    EXPECT_EQ(ads_->created, 1);
    int count = 0;
    for (const auto& root : h_.runtime().roots()) {
        count += root->GetComponent<AdmobManager>() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(count, 1);
}

TEST_F(AdmobManagerTest, EventsAfterTheManagerIsGoneAreDropped) {
    AdmobManager* manager = StartManager();
    int rewards = 0;
    manager->StartVideo(Counter(rewards), Action());
    // The test keeps its own share of the script and a copy of the reward handler, as a network
    // library might, so both can be used after the manager has been destroyed.
    auto script = ads_->script;
    IRewardedAd::RewardHandler late;
    {
        std::lock_guard lock(script->mutex);
        late = script->onReward;
    }
    h_.runtime().Destroy(manager->gameObject());
    h_.Step();
    EXPECT_EQ(AdmobManager::instance, nullptr);
    // The network still holds the handler and reports on its own thread.
    testing::FakeRewardedAd orphan(script);
    // join() makes sure the late event has been delivered before the Step that would run it, and
    // keeps the test from reading the counter while the other thread works.
    std::thread([&] { late(orphan, AdReward{}); }).join();
    h_.Step();
    EXPECT_EQ(rewards, 0);
}

TEST(AdmobManagerDesktop, WithoutAnAdNetworkTheRewardComesAtOnce) {
    HeadlessRuntime h;
    auto* manager = h.runtime().CreateObject("AdmobManager")->AddComponent<AdmobManager>();
    ASSERT_NE(manager->rewardedAd, nullptr);
    // The ad object exists but never reports a loaded video here, so StartVideo rewards at once as
    // it does after a failed load.
    EXPECT_FALSE(manager->rewardedAd->IsLoaded());
    int rewards = 0;
    int closes = 0;
    manager->StartVideo(Action::Free([&] { ++rewards; }), Action::Free([&] { ++closes; }));
    h.Step(5);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 0);
}

}  // namespace
}  // namespace fry
