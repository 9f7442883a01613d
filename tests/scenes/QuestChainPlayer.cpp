#include "QuestChainPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "management/ChickenUpgradeDirectionScript.h"
#include "management/EmployeeTabScript.h"
#include "management/ResearchTabScript.h"
#include "state/QuestIndexEnum.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"

namespace fry::testing {
namespace {
constexpr int kFramesPerSecond = 60;
// A shop day lasts two minutes; the receipt comes at midnight at the latest.
constexpr int kDayFrames = 125 * kFramesPerSecond;
// The quest that only the month's first settlement clears.
constexpr int kMonthEndQuest = 47;
}  // namespace

int QuestChainPlayer::questIndex() const {
    return save().questIndex;
}

bool QuestChainPlayer::Shown(const std::string& objectName) const {
    return game_.h().Shown(objectName);
}

void QuestChainPlayer::Settle() {
    game_.h().StepSeconds(PopupManager::kAnimationSeconds + 0.05);
}

void QuestChainPlayer::StartGame() {
    game_.OpenShop();
    game_.NameShop("Quest Fried");
    game_.FinishTutorial();
}

bool QuestChainPlayer::DayOver() const {
    return game_.IsOpen(objectIndex::endOfMonthPopup);
}

void QuestChainPlayer::PlayDay() {
    ASSERT_TRUE(game_.IsOpen(objectIndex::newChickenPopup)) << "day " << days_;
    BuyTheDaysChicken();
    // Between two popups the shop runs for a moment, and the employees may fry and sell a
    // small stock out: the day can end at any time.
    const bool waitingForTheMonth = questIndex() == kMonthEndQuest;
    for (void (QuestChainPlayer::*step)() :
         {&QuestChainPlayer::TakeRewards, &QuestChainPlayer::LookAtTheOil, &QuestChainPlayer::Manage,
          &QuestChainPlayer::Shop, &QuestChainPlayer::TakeRewards}) {
        const bool shopping = step == &QuestChainPlayer::Manage || step == &QuestChainPlayer::Shop;
        if (DayOver() || ::testing::Test::HasFatalFailure()) {
            break;
        }
        if (!(shopping && waitingForTheMonth)) {
            (this->*step)();
        }
    }
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    FryAndSell();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    game_.ConfirmReceipt();
    ++days_;
}

int QuestChainPlayer::ChickensToBuy() const {
    // Waiting for the month's end, a day of one chicken is over soonest.
    if (questIndex() == kMonthEndQuest) {
        return 1;
    }
    // As many as the last day showed the customers will take, a few more after a day that
    // sold out; never more than the money buys.
    const double wanted = lastDaySoldOut_ ? lastDaySold_ * 1.5 + 6.0 : lastDaySold_;
    const double affordable = std::floor(save().gold / save().rawChickenPrice);
    return static_cast<int>(std::clamp(std::round(wanted), 1.0, std::max(1.0, affordable)));
}

void QuestChainPlayer::BuyTheDaysChicken() {
    ASSERT_TRUE(game_.IsOpen(objectIndex::newChickenPopup));
    Settle();
    const int wanted = ChickensToBuy();
    const double limit = save().gold / save().rawChickenPrice;
    if (wanted >= std::floor(limit)) {
        // A number above the limit is cut to the limit.
        game_.Click("CountInput");
        game_.h().Type("99999999999");
    } else if (wanted > 1) {
        // The field always holds at least 1, so a typed number would follow that 1; the
        // slider is set instead, at the point that stands for the wanted number.
        const Rect bar = game_.h().Require("CountSlider")->GetComponent<Image>()->ScreenRect();
        const double t = (wanted - 1.0) / (limit - 1.0);
        const Vec2 point(bar.x + static_cast<float>(t) * bar.width, bar.y + bar.height * 0.5f);
        game_.h().PointerDown(point);
        game_.h().Step();
        game_.h().PointerUp(point);
        game_.h().Step();
    }
    game_.Click("BuyButton");
    ASSERT_FALSE(game_.IsOpen(objectIndex::newChickenPopup));
    Settle();
}

void QuestChainPlayer::TakeRewards() {
    if (!Shown("QuestMark")) {
        return;
    }
    game_.Click("QuestButton");
    Settle();
    ASSERT_TRUE(game_.IsOpen(objectIndex::questPopup));
    GameObject* reward = game_.rt().Find("QuestRewardButton");
    ASSERT_NE(reward, nullptr);
    // Each reward shows the next quest at once; take every one that is ready.
    while (reward->GetComponent<Button>()->interactable) {
        game_.Click("QuestRewardButton");
    }
    game_.Click("QuestCloseButton");
    Settle();
}

void QuestChainPlayer::LookAtTheOil() {
    if (oilSeen_) {
        return;
    }
    game_.Click("OilDisplay");
    Settle();
    ASSERT_TRUE(game_.IsOpen(objectIndex::alertPopup));
    game_.Click("OkButton");
    Settle();
    oilSeen_ = true;
}

void QuestChainPlayer::OpenTab(const std::string& tabButton) {
    game_.Click(tabButton);
    game_.h().Step();
}

int QuestChainPlayer::BuyWhileShown(const std::string& buttonName, const std::function<bool()>& affordable,
                                    const std::function<bool()>& more) {
    int bought = 0;
    for (int guard = 0; guard < 50 && !DayOver() && affordable() && more(); ++guard) {
        game_.Click(buttonName);
        ++bought;
        // The new recipe is presented over everything until the player closes it.
        if (Shown("DirectionPanel")) {
            game_.h().StepSeconds(ChickenUpgradeDirectionScript::kOpenSeconds + 0.1);
            game_.Click("RecipeCloseButton");
            game_.h().Step();
        }
        // A recruit asks first.
        if (game_.IsOpen(objectIndex::selectAlertPopup)) {
            game_.ClickShown("YesButton");
            Settle();
        }
    }
    return bought;
}

void QuestChainPlayer::Manage() {
    game_.Click("ManagementButton");
    Settle();
    ASSERT_TRUE(game_.IsOpen(objectIndex::managementPopup));
    auto* research = game_.rt().FindObjectOfType<ResearchTabScript>();
    ASSERT_NE(research, nullptr);
    const auto shows = [](const Button* b, const Sprite& enabled) {
        return b->targetGraphic->sprite == enabled;
    };

    // Research first: every recipe raises what a chicken sells for.
    BuyWhileShown(
        "ResearchButton", [&] { return shows(research->researchButton, research->researchEnable); },
        [&] { return save().chickenLevel < 8; });
    BuyWhileShown(
        "FryingLevelButton", [&] { return shows(research->makingLevelButton, research->upgradeEnable); },
        [&] { return save().chickenMakeLevel < 6; });

    OpenTab("EmployeeTabButton");
    auto* employees = game_.rt().FindObjectOfType<EmployeeTabScript>();
    ASSERT_NE(employees, nullptr);
    BuyWhileShown(
        "RecruitButton", [&] { return save().gold >= employees->recruitCost; },
        [&] { return save().employeeCount < 2; });
    BuyWhileShown(
        "EmployeeLevelButton",
        [&] { return shows(employees->employeeLevelButton, employees->upgradeEnable); },
        [&] { return save().employeeLevel < 4; });

    if (!financeSeen_) {
        OpenTab("FinanceTabButton");
        financeSeen_ = true;
    }
    // Back on the research tab, so that the next opening refreshes it first.
    OpenTab("ResearchTabButton");
    game_.Click("CloseButton");
    Settle();
    ASSERT_FALSE(game_.IsOpen(objectIndex::managementPopup));
}

void QuestChainPlayer::Shop() {
    game_.Click("ShopButton");
    Settle();
    ASSERT_TRUE(game_.IsOpen(objectIndex::shopPopup));
    // Crystals go to the like buff, then to faster frying.
    const auto crystals = [&] { return save().crystal >= 5; };
    for (const char* buff : {"BuffButton2", "BuffButton0", "BuffButton1"}) {
        BuyWhileShown(buff, crystals, [] { return true; });
    }
    OpenTab("MarketingTabButton");
    BuyWhileShown(
        "MarketingButton0", [&] { return save().gold >= 100000.0; },
        [&] { return save().questProgress[QuestIndexEnum::MarketingCount] < 3.0; });
    OpenTab("BuffTabButton");
    game_.Click("CloseButton");
    Settle();
    ASSERT_FALSE(game_.IsOpen(objectIndex::shopPopup));
}

void QuestChainPlayer::FryAndSell() {
    const double soldBefore = save().questProgress[QuestIndexEnum::SellingChickenCount];
    int lastTime = save().inGameTime;
    game_.HoldBasket();
    const bool receipt = game_.StepUntil(
        [&] {
            if (game_.IsOpen(objectIndex::endOfMonthPopup)) {
                return true;
            }
            lastTime = save().inGameTime;
            return false;
        },
        kDayFrames);
    game_.ReleaseBasket();
    ASSERT_TRUE(receipt) << "day " << days_ << " did not end";
    lastDaySold_ = save().questProgress[QuestIndexEnum::SellingChickenCount] - soldBefore;
    // A day whose clock stopped before the last minute sold out.
    lastDaySoldOut_ = lastTime < 2359;
}

}  // namespace fry::testing
