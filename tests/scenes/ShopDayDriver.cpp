/*
 * Turns a player's actions into input events and stepped frames, and asserts between stages that
 * the game has reached the state the next one needs. OpenShop comes first; the helpers for naming,
 * the tutorial, buying and the receipt then each expect their own popup to be open. Popup and save
 * state is read from the PopupManager and SaveManager globals, not kept here. A failed ASSERT
 * returns only from the helper it stands in, so the calling test goes on unless it checks.
 */
#include "ShopDayDriver.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/InputEvent.h"
#include "engine/Runtime.h"
#include "scenes/MainScene.h"
#include "scenes/TitleScene.h"
#include "state/RecordJson.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"
#include "ui/StartPointScript.h"
#include "ui/TransitionManager.h"

namespace fry::testing {
namespace {
// Frame budgets are written as seconds times this: 5 * kSecond allows 300 steps.
constexpr int kSecond = 60;
}  // namespace

ShopDayDriver::ShopDayDriver(const std::string& dataDir, std::uint64_t seed)
    : ShopDayDriver([&] {
          // The delegated constructor needs a finished Options value, so the lambda fills one in
          // on the spot; the fields not named keep their defaults.
          HeadlessRuntime::Options options;
          options.seed = seed;
          options.dataDir = dataDir;
          return options;
      }()) {}

ShopDayDriver::ShopDayDriver(const HeadlessRuntime::Options& options) {
    h_ = std::make_unique<HeadlessRuntime>(options);
    // Both scenes are registered before anything loads, because OpenShop asks for the title by
    // name.
    TitleScene::Register(rt());
    MainScene::Register(rt());
}

MainSave& ShopDayDriver::save() {
    return SaveManager::PlayerData();
}

PopupManager* ShopDayDriver::popups() const {
    return PopupManager::instance;
}

bool ShopDayDriver::IsOpen(objectIndex slot) const {
    const PopupManager* p = popups();
    // Without a manager the slot counts as closed, so the check may be made before any scene has
    // built one.
    return p != nullptr && p->isPopupObjectsAreOpened[static_cast<std::size_t>(slot)];
}

bool ShopDayDriver::InShop() const {
    return h_->runtime().activeSceneName() == MainScene::kName;
}

bool ShopDayDriver::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) {
            return true;
        }
        h_->Step();
    }
    // Looks once more after the last step, so a change made by that very frame still counts. With
    // a budget of 0 nothing steps and the condition is tested once.
    return done();
}

void ShopDayDriver::Click(const std::string& objectName) {
    h_->Click(objectName);
}

void ShopDayDriver::ClickShown(const std::string& objectName) {
    // Popups grow in over half a second; a touch lands once they are whole.
    h_->StepSeconds(0.55);
    h_->Click(objectName);
}

void ShopDayDriver::OpenShop() {
    rt().LoadSceneImmediately(TitleScene::kName);
    h_->Step();
    Click("TouchButton");
    ASSERT_TRUE(StepUntil([&] { return InShop(); }, 5 * kSecond));
    // The transition finishes and the game start runs half a second after the scene starts.
    ASSERT_TRUE(StepUntil([&] { return !TransitionManager::instance->isInTransition; }, 5 * kSecond));
    // The extra 0.1 s puts the last step past the delay instead of right on it.
    h_->StepSeconds(StartPointScript::kStartDelaySeconds + 0.1);
}

void ShopDayDriver::TypeInto(const std::string& fieldName, const std::string& text) {
    ClickShown(fieldName);
    // A fixed number of presses, not taken from the field's text: they reach at most twenty
    // characters back from the caret.
    for (int i = 0; i < 20; ++i) {
        rt().PushInput(InputEvent::KeyDown(KeyCode::Backspace));
        rt().PushInput(InputEvent::KeyUp(KeyCode::Backspace));
    }
    h_->Step();
    h_->Type(text);
}

void ShopDayDriver::NameShop(const std::string& name) {
    ASSERT_TRUE(IsOpen(objectIndex::namePopup));
    TypeInto("NameInput", name);
    // No wait is needed here, since TypeInto already let the name popup grow in. The question that
    // follows is new, so its button goes through ClickShown.
    Click("NameConfirmButton");
    ASSERT_TRUE(IsOpen(objectIndex::selectAlertPopup));
    ClickShown("YesButton");
}

void ShopDayDriver::FinishTutorial() {
    ASSERT_TRUE(IsOpen(objectIndex::tutorialPopup));
    h_->StepSeconds(0.55);
    // The number of pages is not assumed: it presses on until the popup closes, and the limit of
    // 20 turns a tutorial that stays open into a failure, not an endless loop.
    for (int i = 0; i < 20 && IsOpen(objectIndex::tutorialPopup); ++i) {
        Click("NextButton");
    }
    ASSERT_FALSE(IsOpen(objectIndex::tutorialPopup));
}

void ShopDayDriver::BuyChicken(int count) {
    ASSERT_TRUE(IsOpen(objectIndex::newChickenPopup));
    // Only the difference is compared, so any starting stock will do: 10 before and 30 after is
    // right for a count of 20.
    const double before = save().rawChicken;
    TypeInto("CountInput", std::to_string(count));
    Click("BuyButton");
    ASSERT_FALSE(IsOpen(objectIndex::newChickenPopup));
    ASSERT_EQ(save().rawChicken - before, count) << "asked to buy " << count;
    // The popup shrinks away before the basket can be reached.
    h_->StepSeconds(0.55);
}

void ShopDayDriver::HoldBasket() {
    // The point is kept so that ReleaseBasket lifts the pointer where it went down; HoldBasket
    // must therefore come first.
    basketPoint_ = h_->ScreenPointOf(h_->Require("OilBasket"));
    h_->PointerDown(basketPoint_);
    h_->Step();
}

void ShopDayDriver::ReleaseBasket() {
    h_->PointerUp(basketPoint_);
    h_->Step();
}

bool ShopDayDriver::PlayUntilReceipt() {
    // At most 125 * 60 = 7500 frames. Running out is returned, not asserted, so the caller must
    // check the result.
    return StepUntil([&] { return IsOpen(objectIndex::endOfMonthPopup); }, 125 * kSecond);
}

void ShopDayDriver::ConfirmReceipt() {
    ASSERT_TRUE(IsOpen(objectIndex::endOfMonthPopup));
    // The shop is already the active scene here, so InShop could not tell the next day from this
    // one; a grown load count can.
    const std::uint64_t loads = rt().sceneLoadCount();
    ClickShown("ConfirmButton");
    ASSERT_TRUE(StepUntil([&] { return rt().sceneLoadCount() > loads; }, 10 * kSecond));
    ASSERT_TRUE(StepUntil([&] { return !TransitionManager::instance->isInTransition; }, 10 * kSecond));
    h_->StepSeconds(StartPointScript::kStartDelaySeconds + 0.1);
}

void ShopDayDriver::QuitWithBackKey() {
    h_->PressBack();
    ASSERT_TRUE(IsOpen(objectIndex::selectAlertPopup));
    ClickShown("YesButton");
}

void ShopDayDriver::AnswerQuestion(Answer answer) {
    switch (answer) {
        case Answer::Yes:
            ClickShown("YesButton");
            break;
        case Answer::No:
            ClickShown("NoButton");
            break;
        case Answer::Escape:
            // A key press does not pass through ClickShown, so the wait for the popup is made
            // here.
            h_->StepSeconds(0.55);
            rt().PushInput(InputEvent::KeyDown(KeyCode::Escape));
            rt().PushInput(InputEvent::KeyUp(KeyCode::Escape));
            h_->Step();
            break;
    }
}

std::string ShopDayDriver::RecordText() {
    return RecordJson<MainSave>::ToText(save());
}

void WriteSave(const std::string& dataDir, const MainSave& record) {
    HeadlessRuntime::Options options;
    options.dataDir = dataDir;
    HeadlessRuntime writer(options);
    // The manager gets its own copy, so the caller's record is not changed by what is played
    // later.
    SaveManager::SetPlayerData(std::make_unique<MainSave>(record));
    ASSERT_TRUE(SaveManager::SaveData());
}

std::unique_ptr<ShopDayDriver> OpenShopWith(const std::string& dataDir, const MainSave& record) {
    WriteSave(dataDir, record);
    auto game = std::make_unique<ShopDayDriver>(dataDir);
    // The driver is returned even if an assertion in OpenShop failed; the failure stays recorded
    // in the test.
    game->OpenShop();
    return game;
}

}  // namespace fry::testing
