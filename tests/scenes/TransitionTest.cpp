/*
 * Runs whole scene transitions in a headless runtime and checks where the panels and date labels
 * stand, when the scene loads and what has been saved by then. The fixture builds the managers and
 * registers a scene whose builder notes the in-game date. A test calls ChangeScene, which puts the
 * panels or labels in their starting places at once, then steps time at 60 frames a second and
 * reads the state. The manager outlives the load, so one pointer to it serves before and after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRuntime.h"
#include "scenes/TitleScene.h"
#include "state/RecordJson.h"
#include "state/SaveFileCodec.h"
#include "state/SaveManager.h"
#include "ui/TransitionManager.h"

namespace fry {
namespace {

// Reads the record back from disk, opening the sealed file before parsing it, so that a test sees
// what was written and not the live record in memory.
MainSave SavedRecord() {
    std::ifstream in(SaveManager::SaveFilePath(), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return RecordJson<MainSave>::FromJson(SaveFileCodec::Open(ss.str(), build::kSavePassword));
}

class TransitionTest : public ::testing::Test {
  protected:
    TransitionTest() {
        Runtime& rt = h.runtime();
        TitleScene::BuildManagers(rt);
        // The builder runs when the scene is loaded, so it catches the date that the new scene
        // would see. A value of 0 means that no load has built it yet.
        rt.RegisterScene("Next",
                         [this](Runtime&) { sceneBuiltAtDate = SaveManager::PlayerData().inGameDate; });
        h.Step();
        t = TransitionManager::instance;
    }
    // The middle of a 1080 x 1920 screen. Wipes start and end one full screen away from it, for
    // example at x = 540 - 1080 = -540 or y = 960 + 1920 = 2880.
    Vec3 Centre() const { return {540.0f, 960.0f, 0.0f}; }
    // Compares x and y only, to within half a unit; a linear wipe moves 18 units a frame sideways,
    // so no frame but the arrival passes for the centre.
    bool Near(Vec3 a, Vec3 b) const { return std::fabs(a.x - b.x) < 0.5f && std::fabs(a.y - b.y) < 0.5f; }
    std::uint64_t Loads() { return h.runtime().sceneLoadCount(); }

    HeadlessRuntime h;
    TransitionManager* t = nullptr;
    int sceneBuiltAtDate = 0;
};

TEST_F(TransitionTest, OneWipePanelTakesTheDurationInThenTheLoadThenTheDurationOut) {
    // With a single panel there is no stagger, so the way in takes exactly one duration: y goes
    // from -960 through 0 at half a second to 960 at one second.
    t->Panels.resize(1);
    GameObject* panel = t->Panels[0];
    t->ChangeScene("Next", SceneTransition::wipeUp, Ease::Linear);
    // Enters from below the screen...
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(Near(panel->position(), Vec3(540.0f, 960.0f - 1920.0f, 0.0f)));
    // Counted after the call, so a load made inside ChangeScene itself would not pass for the one
    // expected later.
    const std::uint64_t loads = Loads();
    h.StepSeconds(0.5);
    EXPECT_TRUE(Near(panel->position(), Vec3(540.0f, 0.0f, 0.0f)));
    h.StepSeconds(0.5);
    EXPECT_TRUE(Near(panel->position(), Centre()));
    EXPECT_EQ(Loads(), loads);
    h.Step(3);
    EXPECT_EQ(Loads(), loads + 1);
    EXPECT_EQ(h.runtime().activeSceneName(), "Next");
    // ...and leaves above it.
    h.StepSeconds(0.5);
    // Linear motion covers 1920 units in a second, so half a second brings the panel to about
    // 1920. The bound of 1860 leaves nearly two frames of slack for when the way out began.
    EXPECT_GT(panel->position().y, 960.0f + 900.0f);
    EXPECT_TRUE(t->isInTransition);
    h.StepSeconds(0.55);
    EXPECT_FALSE(t->isInTransition);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(TransitionTest, StackedWipePanelsMeetAtTheCentreTogether) {
    ASSERT_EQ(t->Panels.size(), 3u);
    t->ChangeScene("Next", SceneTransition::wipeLeft, Ease::Linear);
    const std::uint64_t loads = Loads();
    // Frame by frame: when each panel sets off, when it reaches the centre, and the load.
    std::vector<int> setOff(3, -1);
    std::vector<int> arrived(3, -1);
    int loadedAt = -1;
    for (int frame = 1; frame <= 80; ++frame) {
        h.Step();
        for (std::size_t i = 0; i < 3; ++i) {
            const Vec3 p = t->Panels[i]->position();
            // The position of a panel that is not shown yet says nothing about this wipe.
            if (!t->Panels[i]->activeSelf()) {
                continue;
            }
            if (setOff[i] < 0 && p.x > -540.0f + 1.0f) {
                setOff[i] = frame;
            }
            if (arrived[i] < 0 && Near(p, Centre())) {
                arrived[i] = frame;
            }
        }
        if (loadedAt < 0 && Loads() > loads) {
            loadedAt = frame;
        }
    }
    // Set off 0.2 s apart (12 frames), all at the centre together one second in (a tween
    // started inside a frame takes that frame's step at once, hence one frame of slack).
    EXPECT_EQ(setOff[0], 1);
    EXPECT_NEAR(setOff[1], 12, 1);
    EXPECT_NEAR(setOff[2], 24, 1);
    for (int a : arrived) {
        EXPECT_NEAR(a, 60, 1);
    }
    // Later panels have less time for the same distance (about 60, 48 and 36 frames), and the load
    // has to wait until all three cover the screen.
    EXPECT_GT(loadedAt, 60);
    EXPECT_LE(loadedAt, 62);
    // Leaving to the right, the last panel first.
    EXPECT_GT(t->Panels[2]->position().x, t->Panels[0]->position().x);
    h.StepSeconds(1.0);
    EXPECT_FALSE(t->isInTransition);
    for (GameObject* p : t->Panels) {
        EXPECT_FALSE(p->activeSelf());
        EXPECT_TRUE(Near(p->position(), Vec3(540.0f + 1080.0f, 960.0f, 0.0f))) << p->name;
    }
}

TEST_F(TransitionTest, WipesEnterAndLeaveOnOppositeSides) {
    struct Case {
        SceneTransition kind;
        Vec3 from;
        Vec3 to;
    };
    const Case cases[] = {
        {SceneTransition::wipeLeft, {-540.0f, 960.0f}, {1620.0f, 960.0f}},
        {SceneTransition::wipeRight, {1620.0f, 960.0f}, {-540.0f, 960.0f}},
        {SceneTransition::wipeUp, {540.0f, -960.0f}, {540.0f, 2880.0f}},
        {SceneTransition::wipeDown, {540.0f, 2880.0f}, {540.0f, -960.0f}},
    };
    t->Panels.resize(1);
    for (const auto& c : cases) {
        t->ChangeScene("Next", c.kind, Ease::OutQuart);
        EXPECT_TRUE(Near(t->Panels[0]->position(), c.from)) << static_cast<int>(c.kind);
        h.StepSeconds(2.2);
        // Fatal on purpose: the next case reuses the same manager and panel and needs the previous
        // transition to be over.
        ASSERT_FALSE(t->isInTransition);
        EXPECT_TRUE(Near(t->Panels[0]->position(), c.to)) << static_cast<int>(c.kind);
    }
}

TEST_F(TransitionTest, TheDateAnimationAdvancesAndSavesTheDateBeforeTheSceneLoads) {
    MainSave& record = SaveManager::PlayerData();
    record.inGameDate = 20200131;
    record.pendingReceipt = "일말정산";
    t->ChangeScene("Next", SceneTransition::dateUp, Ease::OutQuart);

    // No frame has run since ChangeScene, so the date, the cleared receipt and the save are all
    // done inside the call. The date is stored as year, month, day in one number: 20200131 becomes
    // 20200201.
    EXPECT_EQ(record.inGameDate, 20200201);
    EXPECT_EQ(std::string(record.pendingReceipt), "");
    const MainSave saved = SavedRecord();
    EXPECT_EQ(saved.inGameDate, 20200201);
    EXPECT_EQ(std::string(saved.pendingReceipt), "");

    EXPECT_TRUE(t->datePanel->activeSelf());
    EXPECT_EQ(t->dateText->text, "2020.1.31");
    EXPECT_EQ(t->tomorrowText->text, "2020.2.1");
    EXPECT_EQ(t->dateText->gameObject()->localPosition, Vec3(290.0f, -860.0f, 0.0f));
    // Tomorrow's label waits 75 units below today's, unseen; the slide lifts both by 75, to -860
    // and -785.
    EXPECT_EQ(t->tomorrowText->gameObject()->localPosition, Vec3(290.0f, -935.0f, 0.0f));
    EXPECT_FLOAT_EQ(t->tomorrowText->color.a, 0.0f);

    // Fades in over thirty frames.
    h.Step(29);
    EXPECT_FLOAT_EQ(t->dateText->color.a, 1.0f);
    EXPECT_FLOAT_EQ(t->datePanel->GetComponent<Image>()->color.a, 1.0f);
    EXPECT_EQ(t->dateText->color.r, 1.0f);
    // Then today's date rises away and tomorrow's rises into its place.
    h.Step(1);
    h.StepSeconds(0.5);
    EXPECT_NEAR(t->dateText->gameObject()->localPosition.y, -785.0f, 0.01f);
    EXPECT_NEAR(t->tomorrowText->gameObject()->localPosition.y, -860.0f, 0.01f);
    EXPECT_FLOAT_EQ(t->tomorrowText->color.a, 1.0f);
    EXPECT_FLOAT_EQ(t->dateText->color.a, 0.0f);
    EXPECT_EQ(h.audio().PlayCount("dateChange"), 1);
    // The slide is over but the scene is still not built; when it is, it must find the new date
    // already in the record.
    EXPECT_EQ(sceneBuiltAtDate, 0);

    h.StepSeconds(0.6);
    EXPECT_EQ(h.runtime().activeSceneName(), "Next");
    EXPECT_EQ(sceneBuiltAtDate, 20200201);
    h.StepSeconds(0.6);
    EXPECT_FALSE(t->isInTransition);
    EXPECT_FALSE(t->datePanel->activeSelf());
}

TEST_F(TransitionTest, TheDateChangeSoundComesThreeTenthsOfASecondAfterTheSlideStarts) {
    t->ChangeScene("Next", SceneTransition::dateDown, Ease::Linear);
    // For the downward slide tomorrow's label waits 75 units above the resting place: -860 + 75 =
    // -785.
    EXPECT_EQ(t->tomorrowText->gameObject()->localPosition, Vec3(290.0f, -785.0f, 0.0f));
    h.Step(30);
    h.StepSeconds(0.28);
    EXPECT_EQ(h.audio().PlayCount("dateChange"), 0);
    h.StepSeconds(0.05);
    EXPECT_EQ(h.audio().PlayCount("dateChange"), 1);
    h.StepSeconds(0.3);
    // Downwards: today's date sinks, tomorrow's comes down into place.
    EXPECT_NEAR(t->dateText->gameObject()->localPosition.y, -935.0f, 0.01f);
    EXPECT_NEAR(t->tomorrowText->gameObject()->localPosition.y, -860.0f, 0.01f);
    // The test sets no date, so this also shows that a fresh record starts at 20200101.
    EXPECT_EQ(SaveManager::PlayerData().inGameDate, 20200102);
}

TEST_F(TransitionTest, DatesRollOverMonthAndYearEnds) {
    struct Case {
        int today;
        int tomorrow;
    };
    // A year's end, the last of February in a leap year, which has a 29th to come, and in an
    // ordinary year, which goes straight to March.
    const Case cases[] = {{20201231, 20210101}, {20200228, 20200229}, {20210228, 20210301}};
    for (const auto& c : cases) {
        SaveManager::PlayerData().inGameDate = c.today;
        t->ChangeScene("Next", SceneTransition::dateUp, Ease::OutQuart);
        EXPECT_EQ(SavedRecord().inGameDate, c.tomorrow);
        h.StepSeconds(3.0);
        ASSERT_FALSE(t->isInTransition);
    }
}

}  // namespace
}  // namespace fry
