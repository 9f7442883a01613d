/*
 * Drives the popup manager through a headless runtime and checks how popups open, close, pause the
 * game and answer the back key. The fixture builds one slot object per index with a counting probe
 * on it, and the tests step simulated time to look at the half-second grow and shrink from both
 * sides. Later tests cover quitting: a save that works, a save that fails, and the text chosen for
 * each failure. Tests that count pauses must add the pause probe before they open anything.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/headless/HeadlessRuntime.h"
#include "engine/headless/TempDir.h"
#include "state/SaveManager.h"
#include "support/popups/PauseProbe.h"
#include "support/popups/ProbePopup.h"
#include "ui/PopupManager.h"
#include "ui/PopupObjectParent.h"

namespace fry {
namespace {

using testing::PauseProbe;
using testing::ProbePopup;

class PopupManagerTest : public ::testing::Test {
  protected:
    // Slots are added in index order, so an enumeration value cast to an integer finds the same
    // popup in slots, probes and the manager's popupObjects. Keep the three lists in step when
    // changing this loop.
    void SetUp() override {
        Runtime& rt = h.runtime();
        Runtime::BuildScope scope(rt);
        GameObject* root = rt.CreateObject("Popups");
        back = rt.CreateObject("BackPanel", root);
        // Zero scale is the hidden state of the back panel, and the tests read (1, 1, 1) as shown
        // and (0, 0, 0) as hidden.
        back->localScale = Vec3(0, 0, 0);
        back->AddComponent<Image>();
        manager = root->AddComponent<PopupManager>();
        manager->backPanel = back;
        for (int i = 0; i < kObjectIndexCount; ++i) {
            GameObject* slot = rt.CreateObject("Slot" + std::to_string(i), root);
            slot->localScale = Vec3(0, 0, 0);
            // The mail slot has no popup component, as in the shop scene.
            probes.push_back(
                i == static_cast<int>(objectIndex::mailPopup) ? nullptr : slot->AddComponent<ProbePopup>());
            slot->SetActive(false);
            slots.push_back(slot);
            manager->popupObjects.emplace_back(slot);
        }
    }
    // The probe subscribes through PopupManager::instance when it awakes, so the manager must
    // exist already. Without this call pause stays null, and a test must not read its counters.
    void MakePauseProbe() { pause = h.runtime().CreateObject("Shop")->AddComponent<PauseProbe>(); }

    GameObject* Slot(objectIndex i) { return slots[static_cast<std::size_t>(i)]; }
    // Gives null for mailPopup, which has no probe; use Slot for that one.
    ProbePopup* Probe(objectIndex i) { return probes[static_cast<std::size_t>(i)]; }

    // Declared ahead of the raw pointers below, which own nothing and point at objects living in
    // this runtime. After a Destroy they are not reset, so a test must not use them again for what
    // it destroyed.
    HeadlessRuntime h;
    PopupManager* manager = nullptr;
    GameObject* back = nullptr;
    PauseProbe* pause = nullptr;
    std::vector<GameObject*> slots;
    std::vector<ProbePopup*> probes;
};

// One step must leave the scale strictly between 0 and 1, which shows that the growth is gradual;
// another 0.5 seconds must bring it to 1. The confirm action has to reach the popup's own
// confirmEvent, where the last lines invoke it.
TEST_F(PopupManagerTest, OpenShowsBackPanelRunsHookWithArgumentsAndGrowsOverHalfASecond) {
    int confirmed = 0;
    Action confirm = Action::Bind(back, [&] { ++confirmed; });
    manager->Popup(objectIndex::alertPopup, {"alert", "nameNotValid"}, true, confirm, Action());

    GameObject* alert = Slot(objectIndex::alertPopup);
    EXPECT_TRUE(alert->activeSelf());
    EXPECT_EQ(back->localScale, Vec3(1, 1, 1));
    EXPECT_EQ(Probe(objectIndex::alertPopup)->starts, 1);
    EXPECT_EQ(Probe(objectIndex::alertPopup)->myArgs, (std::vector<std::string>{"alert", "nameNotValid"}));
    EXPECT_EQ(manager->targetIndex, static_cast<int>(objectIndex::alertPopup));
    EXPECT_TRUE(manager->IsOpen(objectIndex::alertPopup));
    EXPECT_EQ(manager->PopupActiveCount(), 1);

    h.Step();
    EXPECT_GT(alert->localScale.x, 0.0f);
    EXPECT_LT(alert->localScale.x, 1.0f);
    h.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(alert->localScale.x, 1.0f);

    Probe(objectIndex::alertPopup)->confirmEvent.Invoke();
    EXPECT_EQ(confirmed, 1);
}

TEST_F(PopupManagerTest, OpenWithoutAnimationIsAtFullScaleAtOnce) {
    manager->Popup(objectIndex::settingPopup, {}, false);
    EXPECT_EQ(Slot(objectIndex::settingPopup)->localScale, Vec3(1, 1, 1));
}

// Ties shopPopup to the value 3: the popup is opened by number and closed by name, so reordering
// the enumeration breaks this test.
TEST_F(PopupManagerTest, IntegerAndEnumerationSlotsAreTheSame) {
    manager->Popup(3);
    EXPECT_TRUE(manager->IsOpen(objectIndex::shopPopup));
    manager->HidePopup(objectIndex::shopPopup, true);
    EXPECT_FALSE(manager->IsOpen(objectIndex::shopPopup));
}

TEST_F(PopupManagerTest, CloseHidesBackPanelAtOnceAndDeactivatesAfterTheShrink) {
    manager->Popup(objectIndex::alertPopup);
    // 0.6 seconds outlasts the half-second growth, so the shrink starts from full scale.
    h.StepSeconds(0.6);
    // HidePopup(true) names no slot and closes the one in targetIndex.
    manager->targetIndex = static_cast<int>(objectIndex::alertPopup);
    manager->HidePopup(true);

    GameObject* alert = Slot(objectIndex::alertPopup);
    EXPECT_EQ(back->localScale, Vec3(0, 0, 0));
    EXPECT_EQ(Probe(objectIndex::alertPopup)->closes, 1);
    EXPECT_TRUE(Probe(objectIndex::alertPopup)->confirmEvent.IsEmpty());
    // The slot waits in destroyTargetIndex while it shrinks. At 0.45 seconds it is still active
    // with some scale left; at 0.55 it is inactive and the list is empty again.
    EXPECT_EQ(manager->destroyTargetIndex.size(), 1u);
    h.StepSeconds(0.45);
    EXPECT_TRUE(alert->activeSelf());
    EXPECT_GT(alert->localScale.x, 0.0f);
    h.StepSeconds(0.1);
    EXPECT_FALSE(alert->activeSelf());
    EXPECT_FLOAT_EQ(alert->localScale.x, 0.0f);
    EXPECT_TRUE(manager->destroyTargetIndex.empty());
}

// All popups share one back panel, so closing the alert must leave it shown for the management
// popup underneath, and only the last close hides it.
TEST_F(PopupManagerTest, BackPanelStaysWhileAnotherPopupIsOpen) {
    manager->Popup(objectIndex::managementPopup);
    manager->Popup(objectIndex::alertPopup);
    manager->HidePopup(objectIndex::alertPopup, true);
    EXPECT_EQ(back->localScale, Vec3(1, 1, 1));
    manager->HidePopup(objectIndex::managementPopup, true);
    EXPECT_EQ(back->localScale, Vec3(0, 0, 0));
}

TEST_F(PopupManagerTest, ReopeningWithinTheShrinkKeepsThePopupActiveAndOpen) {
    manager->Popup(objectIndex::settingPopup);
    h.StepSeconds(0.6);
    manager->HidePopup(objectIndex::settingPopup, true);
    // Only 0.2 of the 0.5 seconds of shrinking have passed at the reopening. The full second that
    // follows runs beyond the moment the old shrink would have ended, so a leftover deactivation
    // would show up here.
    h.StepSeconds(0.2);
    manager->Popup(objectIndex::settingPopup);
    h.StepSeconds(1.0);
    GameObject* s = Slot(objectIndex::settingPopup);
    EXPECT_TRUE(s->activeSelf());
    EXPECT_TRUE(manager->IsOpen(objectIndex::settingPopup));
    EXPECT_FLOAT_EQ(s->localScale.x, 1.0f);
    EXPECT_EQ(Probe(objectIndex::settingPopup)->starts, 2);

    // A later close still ends with the object put away.
    manager->HidePopup(objectIndex::settingPopup, true);
    h.StepSeconds(0.55);
    EXPECT_FALSE(s->activeSelf());
}

// On the test's clock, settings start to shrink at 0.6 seconds, the alert at 0.7, and settings
// reopen at 0.8. The shrinks would end near 1.1 and 1.2, and the check comes at 1.4. Pending
// closes must therefore be told apart by slot: the alert's end may put away only the alert.
TEST_F(PopupManagerTest, AnotherSlotsShrinkDoesNotPutAwayAReopenedPopup) {
    manager->Popup(objectIndex::settingPopup);
    manager->Popup(objectIndex::alertPopup);
    h.StepSeconds(0.6);
    manager->HidePopup(objectIndex::settingPopup, true);
    h.StepSeconds(0.1);
    manager->HidePopup(objectIndex::alertPopup, true);
    h.StepSeconds(0.1);
    manager->Popup(objectIndex::settingPopup);
    h.StepSeconds(0.6);
    EXPECT_TRUE(Slot(objectIndex::settingPopup)->activeSelf());
    EXPECT_FALSE(Slot(objectIndex::alertPopup)->activeSelf());
}

// No time is stepped here, so the deactivation has to happen inside the HidePopup call itself.
TEST_F(PopupManagerTest, CloseWithoutAnimationPutsThePopupAwayAtOnce) {
    manager->Popup(objectIndex::alertPopup);
    manager->HidePopup(objectIndex::alertPopup, false);
    EXPECT_FALSE(Slot(objectIndex::alertPopup)->activeSelf());
    EXPECT_EQ(Probe(objectIndex::alertPopup)->closes, 1);
    EXPECT_EQ(back->localScale, Vec3(0, 0, 0));
}

// Each pausing open fires PauseEvent and adds an entry to pauseTargetList, while ResumeEvent waits
// for the list to run empty. With management and quest open the count goes 2, 1, 0, and only the
// last change resumes.
TEST_F(PopupManagerTest, PausesNestAndResumeOnlyWhenTheLastPausingPopupCloses) {
    MakePauseProbe();
    manager->PopupWithPause(objectIndex::managementPopup);
    manager->PopupWithPause(objectIndex::questPopup);
    EXPECT_EQ(pause->pauses, 2);
    EXPECT_EQ(manager->pauseTargetList.size(), 2u);

    // A popup without pause closing in between does not resume.
    manager->Popup(objectIndex::alertPopup);
    manager->HidePopup(objectIndex::alertPopup, true);
    EXPECT_EQ(pause->resumes, 0);

    manager->HidePopup(objectIndex::questPopup, true);
    EXPECT_EQ(pause->resumes, 0);
    manager->HidePopup(objectIndex::managementPopup, true);
    EXPECT_EQ(pause->resumes, 1);
}

// Pauses are counted per open, not per slot: two opens of settings leave two entries, and the
// first close removes just one. The arguments are not stacked, so the second open replaces "a"
// with "b".
TEST_F(PopupManagerTest, TheSameSlotOpenedTwiceWithPauseNeedsTwoCloses) {
    MakePauseProbe();
    manager->PopupWithPause(objectIndex::settingPopup, {"a"});
    manager->PopupWithPause(objectIndex::settingPopup, {"b"});
    EXPECT_EQ(Probe(objectIndex::settingPopup)->starts, 2);
    EXPECT_EQ(Probe(objectIndex::settingPopup)->myArgs, std::vector<std::string>{"b"});
    EXPECT_EQ(pause->pauses, 2);
    manager->HidePopup(objectIndex::settingPopup, true);
    EXPECT_EQ(pause->resumes, 0);
    manager->HidePopup(objectIndex::settingPopup, true);
    EXPECT_EQ(pause->resumes, 1);
}

TEST_F(PopupManagerTest, PauseListsDropActionsWhoseOwnersAreGone) {
    MakePauseProbe();
    // The owner is fetched first because pause must not be followed once its object is destroyed.
    // Each count is read after the open or close that fires its event.
    GameObject* shop = pause->gameObject();
    h.runtime().Destroy(shop);
    h.Step();
    manager->PopupWithPause(objectIndex::settingPopup);
    EXPECT_EQ(manager->PauseEvent.Count(), 0);
    manager->HidePopup(objectIndex::settingPopup, true);
    EXPECT_EQ(manager->ResumeEvent.Count(), 0);
}

TEST_F(PopupManagerTest, HidePopupAllClosesEverythingAndResumesOnce) {
    MakePauseProbe();
    manager->PopupWithPause(objectIndex::managementPopup);
    manager->PopupWithPauseAndAutoCancel(objectIndex::chefPopup);
    manager->Popup(objectIndex::alertPopup);
    manager->HidePopupAll();
    EXPECT_EQ(manager->PopupActiveCount(), 0);
    EXPECT_EQ(pause->resumes, 1);
    EXPECT_TRUE(manager->pauseTargetList.empty());
    EXPECT_EQ(back->localScale, Vec3(0, 0, 0));
    // HidePopupAll leaves popupStack as it was, so the entry pushed for the auto-cancel chef popup
    // is still there although the popup is closed.
    EXPECT_EQ(manager->popupStack.size(), 1u);
    EXPECT_EQ(Probe(objectIndex::chefPopup)->closes, 1);
    h.StepSeconds(0.55);
    EXPECT_FALSE(Slot(objectIndex::managementPopup)->activeSelf());
    EXPECT_FALSE(Slot(objectIndex::chefPopup)->activeSelf());
    EXPECT_FALSE(Slot(objectIndex::alertPopup)->activeSelf());
}

TEST_F(PopupManagerTest, SlotWithoutPopupComponentOpensAndClosesWithoutHooks) {
    manager->Popup(objectIndex::mailPopup);
    EXPECT_TRUE(Slot(objectIndex::mailPopup)->activeSelf());
    manager->HidePopup(objectIndex::mailPopup, true);
    h.StepSeconds(0.55);
    EXPECT_FALSE(Slot(objectIndex::mailPopup)->activeSelf());
}

// An index outside the slots must be turned away before the pause bookkeeping too, or a pause
// would be left with no popup to end it. If kObjectIndexCount grows past 13, the first call names
// a real slot and needs a higher number.
TEST_F(PopupManagerTest, SlotOutsideTheArrayIsRefused) {
    MakePauseProbe();
    manager->Popup(13);
    manager->PopupWithPause(-1);
    manager->HidePopup(99, true);
    EXPECT_EQ(manager->PopupActiveCount(), 0);
    EXPECT_EQ(pause->pauses, 0);
    EXPECT_TRUE(manager->pauseTargetList.empty());
}

TEST_F(PopupManagerTest, BackKeyWithNothingOpenAsksToQuitWithoutPausing) {
    MakePauseProbe();
    h.PressBack();
    h.Step();
    EXPECT_TRUE(manager->IsOpen(objectIndex::selectAlertPopup));
    EXPECT_EQ(Probe(objectIndex::selectAlertPopup)->myArgs,
              (std::vector<std::string>{"QuitMessage", "Quit"}));
    EXPECT_EQ(pause->pauses, 0);
    // Another press while the question is open does nothing.
    h.PressBack();
    h.Step();
    EXPECT_EQ(Probe(objectIndex::selectAlertPopup)->starts, 1);
}

// PopupWithPause does not make a popup cancellable by the back key, and any open popup holds back
// the quit question, so the press changes nothing.
TEST_F(PopupManagerTest, BackKeyWithAPopupOpenAndNoAutoCancelDoesNothing) {
    manager->PopupWithPause(objectIndex::managementPopup);
    h.PressBack();
    h.Step();
    EXPECT_TRUE(manager->IsOpen(objectIndex::managementPopup));
    EXPECT_FALSE(manager->IsOpen(objectIndex::selectAlertPopup));
}

// The stack gives up its top first: the first press closes the alert, and the chef popup still
// open prevents the question. The second press closes the chef popup, which ends the pause and
// leaves nothing open, so the question appears in that same step.
TEST_F(PopupManagerTest, BackKeyClosesTheTopAutoCancelMapThenAsksToQuitInTheSameStep) {
    MakePauseProbe();
    manager->PopupWithPauseAndAutoCancel(objectIndex::chefPopup);
    manager->PopupWithAutoCancel(objectIndex::alertPopup);
    h.PressBack();
    h.Step();
    EXPECT_FALSE(manager->IsOpen(objectIndex::alertPopup));
    EXPECT_TRUE(manager->IsOpen(objectIndex::chefPopup));
    EXPECT_FALSE(manager->IsOpen(objectIndex::selectAlertPopup));

    h.PressBack();
    h.Step();
    EXPECT_FALSE(manager->IsOpen(objectIndex::chefPopup));
    EXPECT_EQ(pause->resumes, 1);
    EXPECT_TRUE(manager->IsOpen(objectIndex::selectAlertPopup));
    EXPECT_TRUE(manager->popupStack.empty());
}

TEST_F(PopupManagerTest, ConfirmingTheQuitQuestionSavesBeforeQuitting) {
    SaveManager::PlayerData().shopName = "Fry";
    h.PressBack();
    h.Step();
    const std::string file = SaveManager::SaveFilePath();
    // The file must be absent here, or finding it after the confirmation would prove nothing about
    // the save.
    ASSERT_FALSE(std::filesystem::exists(file));
    ProbePopup* question = Probe(objectIndex::selectAlertPopup);
    ASSERT_TRUE(question->confirmEvent);
    EXPECT_EQ(h.platform().quitCount, 0);
    question->confirmEvent.Invoke();
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(h.platform().quitCount, 1);
    EXPECT_TRUE(question->declineEvent.IsEmpty());
}

TEST(PopupManagerQuitTest, AFailedSaveIsReportedBeforeQuittingAndASecondRequestQuits) {
    TempDir dir;
    { std::ofstream(dir.File("blocker")) << "a file where the data folder should be"; }
    HeadlessRuntime::Options options;
    // The parent of this path is a regular file, so the folder cannot be created whatever rights
    // the user running the test has.
    options.dataDir = dir.File("blocker") + "/data";
    HeadlessRuntime h(options);
    Runtime& rt = h.runtime();
    PopupManager* manager = nullptr;
    {
        Runtime::BuildScope scope(rt);
        GameObject* root = rt.CreateObject("Popups");
        manager = root->AddComponent<PopupManager>();
        for (int i = 0; i < kObjectIndexCount; ++i) {
            GameObject* slot = rt.CreateObject("Slot" + std::to_string(i), root);
            // Here every slot gets a probe, the mail slot included, and no back panel is set.
            slot->AddComponent<ProbePopup>();
            slot->SetActive(false);
            manager->popupObjects.emplace_back(slot);
        }
    }
    // The first request fails to save, so it opens the alert instead of quitting; popupObjects[8]
    // below is that alert slot. The second request quits although the folder is still unusable, so
    // a lasting save failure cannot keep the program open.
    manager->QuitGame();
    EXPECT_EQ(h.platform().quitCount, 0);
    EXPECT_TRUE(manager->IsOpen(objectIndex::alertPopup));
    // A file in the folder's way is no matter of free storage: the notice does not say so.
    EXPECT_EQ(manager->popupObjects[8]->GetComponent<ProbePopup>()->myArgs,
              (std::vector<std::string>{"saveUnwritableTitle", "saveUnwritableOtherContent"}));
    manager->QuitGame();
    EXPECT_EQ(h.platform().quitCount, 1);
}

// Each kind of failed save has its own words: only full storage asks for free space.
TEST(PopupManagerQuitTest, TheNoticeSaysWhyTheSaveFailed) {
    using Problem = SaveManager::SaveProblem;
    // Pairs an errno value with the text key the notice must show. ENOSPC and EDQUOT share the
    // storage text, EACCES and EPERM the denied one, and ENOTDIR and EIO fall to the general one.
    const std::pair<int, const char*> cases[] = {
        {ENOSPC, "saveUnwritableContent"},        {EDQUOT, "saveUnwritableContent"},
        {EROFS, "saveUnwritableReadOnlyContent"}, {EACCES, "saveUnwritableDeniedContent"},
        {EPERM, "saveUnwritableDeniedContent"},   {ENOTDIR, "saveUnwritableOtherContent"},
        {EIO, "saveUnwritableOtherContent"},
    };
    for (const auto& [error, term] : cases) {
        EXPECT_EQ(PopupManager::SaveProblemTerm(SaveManager::ProblemOf(error)), term) << error;
    }
    // SavingOff is passed directly, since this case is checked without an errno value.
    EXPECT_EQ(PopupManager::SaveProblemTerm(Problem::SavingOff), "saveUnwritableOffContent");
}

// The instance pointer must go back to null with its manager, or the next user of
// PopupManager::instance would follow a dead object.
TEST_F(PopupManagerTest, ManagerRegistersAndClearsItsInstance) {
    EXPECT_EQ(PopupManager::instance, manager);
    EXPECT_EQ(manager->isPopupObjectsAreOpened.size(), static_cast<std::size_t>(kObjectIndexCount));
    h.runtime().Destroy(manager->gameObject());
    h.Step();
    EXPECT_EQ(PopupManager::instance, nullptr);
}

}  // namespace
}  // namespace fry
