/*
 * Plays the shop at random through a PlayerHand, day after day, with its choices drawn from one
 * seeded generator. OpenShop has to come first, as it leaves the title and clears the popups up to
 * the first purchase; PlayDay then buys, makes some random moves, brings the day to its receipt
 * and confirms it, which leads to the next purchase. An observer on the hand follows the game
 * clock meanwhile, and the open receipt popup is the shared sign that the day has ended. A stage
 * that takes too long throws, so a stuck game shows up as a failure instead of an endless loop.
 */
#include "RandomPlayer.h"

#include <stdexcept>
#include <vector>

#include "HeadlessGame.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "scenes/BuildingPopupLayout.h"
#include "scenes/ChefPopupLayout.h"
#include "scenes/ChickenBuyPopupLayout.h"
#include "scenes/MainScene.h"
#include "scenes/ManagementPopupLayout.h"
#include "scenes/MessagePopupLayout.h"
#include "scenes/NamePopupLayout.h"
#include "scenes/PanelKit.h"
#include "scenes/QuestPopupLayout.h"
#include "scenes/ReceiptPopupLayout.h"
#include "scenes/RecipePresentationLayout.h"
#include "scenes/SettingPopupLayout.h"
#include "scenes/ShopPopupLayout.h"
#include "scenes/TitleScene.h"
#include "scenes/TopBar.h"
#include "scenes/TutorialPopupLayout.h"
#include "state/BalanceTables.h"
#include "state/MainSave.h"
#include "ui/PopupManager.h"
#include "ui/StartPointScript.h"

namespace fry {
namespace {

// Frames in one second of play, so the limits below can be written in seconds: 10 * kSecond is ten
// seconds of frames, however long they take to run.
constexpr int kSecond = PlayerHand::kFramesPerSecond;

// Every control a player can reach, on the shop screen and in its popups. Those not
// shown at the moment are skipped.
const std::vector<ControlName>& Controls() {
    using Top = TopBar::Element;
    using Management = ManagementPopupLayout::Tabs;
    using Shop = ShopPopupLayout::Tabs;
    using Step = ChefPopupLayout::Step;
    // Built once, at the first call, so the table sizes are read then. The list keeps its length
    // and order afterwards, which keeps a given roll pointing at the same control.
    static const std::vector<ControlName> names = [] {
        std::vector<ControlName> all = {Top::ManagementButton,
                                        Top::ShopButton,
                                        Top::QuestButton,
                                        Top::ChefButton,
                                        Top::BuildingButton,
                                        Top::SettingButton,
                                        MainScene::Element::OilDisplay,
                                        PanelKit::Part::CloseButton,
                                        Management::ResearchTabButton,
                                        Management::EmployeeTabButton,
                                        Management::FinanceTabButton,
                                        ManagementPopupLayout::Research::ResearchButton,
                                        ManagementPopupLayout::Research::FryingLevelButton,
                                        ManagementPopupLayout::Employees::RecruitButton,
                                        ManagementPopupLayout::Employees::DismissButton,
                                        ManagementPopupLayout::Training::EmployeeLevelButton,
                                        ManagementPopupLayout::Finance::TaxInfoButton,
                                        Shop::BuffTabButton,
                                        Shop::ExchangeTabButton,
                                        Shop::MarketingTabButton};
        // Buttons made from a table's rows share one name and differ by their index, so the list
        // follows the length of the tables.
        const BalanceTables& tables = BalanceTables::Current();
        for (int i = 0; i < static_cast<int>(tables.buffs.size()); ++i) {
            all.emplace_back(ShopPopupLayout::Buff::BuffButton, i);
        }
        for (int i = 0; i < static_cast<int>(tables.exchangeOffers.size()); ++i) {
            all.emplace_back(ShopPopupLayout::Exchange::ExchangeButton, i);
        }
        for (int i = 0; i < static_cast<int>(tables.marketingOffers.size()); ++i) {
            all.emplace_back(ShopPopupLayout::Marketing::MarketingButton, i);
        }
        // The "yes" button is left out on purpose of this list's use: a control picked from it by
        // chance can answer a question with "no" but not with "yes".
        for (const ControlName& name : std::initializer_list<ControlName>{
                 QuestPopupLayout::Element::QuestRewardButton, QuestPopupLayout::Element::QuestCloseButton,
                 Step::ChefUpgradeButton, Step::ClassUpButton, Step::ClassUpGoldButton,
                 Step::ClassUpCrystalButton, Step::ClassUpCancelButton, Step::ClassUpCloseButton,
                 BuildingPopupLayout::Upgrade::BuildingUpgradeButton,
                 RecipePresentationLayout::Element::RecipeCloseButton, MessagePopupLayout::OneWay::OkButton,
                 MessagePopupLayout::TwoWay::NoButton, SettingPopupLayout::LanguageButton::KoreanButton,
                 SettingPopupLayout::LanguageButton::EnglishButton, SettingPopupLayout::Music::BgmSlider,
                 SettingPopupLayout::Effects::SfxSlider}) {
            all.push_back(name);
        }
        return all;
    }();
    return names;
}

}  // namespace

// The observer captures this object's address, so the player must stay where it was built for as
// long as its hand may call the observer.
RandomPlayer::RandomPlayer(HeadlessGame& game, std::uint64_t seed) : game_(game), hand_(game), rng_(seed) {
    // The clock is watched from a day's purchase until its receipt.
    hand_.SetObserver([this] {
        // Tested before the clock is read, so lastTime_ keeps the last time seen before the
        // receipt opened. reachedMidnight() relies on that: a last reading of 2359 counts, 2358
        // does not.
        if (DayOver()) {
            watching_ = false;
        } else if (watching_) {
            lastTime_ = HeadlessGame::record().inGameTime;
        }
    });
}

// The slot's name speaks of a month, but it is what opens at each day's end: ConfirmReceipt clicks
// the receipt's button once this is true.
bool RandomPlayer::DayOver() const {
    return hand_.IsOpen(objectIndex::endOfMonthPopup);
}

void RandomPlayer::OpenShop() {
    game_.Start();
    hand_.Step();
    hand_.Click(TitleScene::Element::TouchButton);
    // Being in the shop is not enough, since the transition may still be running; both conditions
    // must hold within ten seconds of frames.
    if (!hand_.StepUntil([&] { return hand_.InShop() && !hand_.InTransition(); }, 10 * kSecond)) {
        throw std::runtime_error("the title did not change to the shop");
    }
    // Waits just past the start script's delay. Answer returns as soon as it sees none of its
    // popups, so calling it earlier could miss one that is still to come.
    hand_.StepSeconds(StartPointScript::kStartDelaySeconds + 0.1);
    Answer();
}

// Answers the popups that stand between the player and the day: the name, the tutorial,
// the questions (never "yes" to quitting: the back key's question is answered "no").
void RandomPlayer::Answer() {
    // One round deals with one popup, and the tutorial takes a round for each page: a name and
    // eleven pages use 12 of the 20 rounds. When the rounds run out the method simply returns.
    for (int guard = 0; guard < 20; ++guard) {
        hand_.Settle();
        if (hand_.IsOpen(objectIndex::namePopup)) {
            hand_.Click(NamePopupLayout::Element::NameInput);
            hand_.Type(Roll(2) == 0 ? "Soak" : "\xec\xb9\x98\xed\x82\xa8 Soak");
            hand_.Click(NamePopupLayout::Element::NameConfirmButton);
            hand_.Settle();
            // Confirmed in the same round, because a question left for the next round would meet
            // the branch below that answers "no".
            hand_.Click(MessagePopupLayout::TwoWay::YesButton);
        } else if (hand_.IsOpen(objectIndex::tutorialPopup)) {
            hand_.Click(TutorialPopupLayout::Element::NextButton);
        } else if (hand_.IsOpen(objectIndex::selectAlertPopup)) {
            hand_.Click(MessagePopupLayout::TwoWay::NoButton);
        } else if (hand_.IsOpen(objectIndex::alertPopup)) {
            hand_.Click(MessagePopupLayout::OneWay::OkButton);
        } else {
            return;
        }
    }
}

void RandomPlayer::BuyChicken() {
    // Without an open purchase there is nothing to buy, and PlayDay goes on with the day as it
    // stands.
    if (!hand_.IsOpen(objectIndex::newChickenPopup)) {
        return;
    }
    hand_.Settle();
    hand_.Click(ChickenBuyPopupLayout::Element::CountInput);
    switch (Roll(3)) {
        case 0:
            hand_.Type("1");
            break;  // sells out at once
        case 1:
            // Roll(60) gives 0 to 59, so the count typed is 1 to 60.
            hand_.Type(std::to_string(1 + Roll(60)));
            break;  // a day of some length
        default:
            hand_.Type("99999999999");
            break;  // all the money buys: runs to midnight
    }
    hand_.Click(ChickenBuyPopupLayout::Element::BuyButton);
    Answer();
}

// Makes one of six moves with equal chance. A move may come to nothing, for instance when the
// control picked is not on the screen.
void RandomPlayer::Fidget() {
    switch (Roll(6)) {
        case 0: {
            const auto& controls = Controls();
            hand_.Click(controls[static_cast<std::size_t>(Roll(static_cast<int>(controls.size())))]);
            break;
        }
        case 1:
            // Roll(40) gives 0 to 39, so the wait lasts from 0.0 to 3.9 seconds.
            hand_.StepSeconds(Roll(40) / 10.0);
            break;
        case 2:
            hand_.PressBack();
            hand_.Settle();
            // The quit question, or a popup the back key did not close.
            if (hand_.IsOpen(objectIndex::selectAlertPopup)) {
                hand_.Click(MessagePopupLayout::TwoWay::NoButton);
            }
            break;
        case 3:
            // Toggles the hold. A basket taken here stays held through the following moves until
            // something releases it.
            if (hand_.holding()) {
                hand_.Release();
            } else if (const GameObject* basket = hand_.Find(MainScene::Element::OilBasket)) {
                hand_.Hold(hand_.ScreenPointOf(basket));
            }
            break;
        case 4:
            // Touches a random spot of the screen.
            hand_.ClickAt({static_cast<float>(Roll(game_.rt().screenWidth())),
                           static_cast<float>(Roll(game_.rt().screenHeight()))});
            break;
        default:
            hand_.Settle();
            if (hand_.IsOpen(objectIndex::selectAlertPopup)) {
                // Here a question may also be answered "yes", with an even chance; case 2 answers
                // the one after the back key with "no".
                hand_.Click(Roll(2) == 0 ? MessagePopupLayout::TwoWay::YesButton
                                         : MessagePopupLayout::TwoWay::NoButton);
            }
            break;
    }
}

void RandomPlayer::FinishDay() {
    // Enough play: every popup closed, then the basket held until the stock sells out, or
    // (one day in three) left alone, so that raw chicken keeps the shop open to midnight.
    const bool fry = Roll(3) != 0;
    // Each turn either closes one thing or plays one step, then checks for the receipt again, so
    // that an open receipt ends the loop before the popup closing below can touch it.
    for (int frames = 0; !DayOver(); ++frames) {
        // Counts turns of the loop, not exact frames: a turn that closes a popup counts as one,
        // although settling may take longer.
        if (frames > 140 * kSecond) {
            throw std::runtime_error("the day did not end: " + State());
        }
        if (hand_.AnyPopupOpen()) {
            hand_.Release();
            hand_.Settle();
            // The innermost first: a recipe's presentation or the promotion panel covers its
            // popup; then the close button of an open popup (several popups have one).
            bool closed = false;
            for (const ControlName& name : std::initializer_list<ControlName>{
                     RecipePresentationLayout::Element::RecipeCloseButton,
                     ChefPopupLayout::Step::ClassUpCancelButton, MessagePopupLayout::OneWay::OkButton,
                     MessagePopupLayout::TwoWay::NoButton, QuestPopupLayout::Element::QuestCloseButton}) {
                if (!closed && hand_.Shown(name)) {
                    hand_.Click(name);
                    closed = true;
                }
            }
            // Slots are searched from the last to the first, and the search stops at the first
            // close button found, so one turn closes at most one popup.
            for (int slot = kObjectIndexCount - 1; slot >= 0 && !closed; --slot) {
                if (const GameObject* close =
                        hand_.FindIn(static_cast<objectIndex>(slot), PanelKit::Part::CloseButton)) {
                    hand_.Click(close);
                    closed = true;
                }
            }
            // With no known button to click, the back key is the last resort; if it does not help,
            // the turn limit above ends the attempt.
            if (!closed) {
                hand_.PressBack();
            }
            continue;
        }
        // Also lets go of a basket still held from the random moves, which would otherwise go on
        // frying on a day meant to be left alone.
        if (!fry) {
            hand_.Release();
        } else if (!hand_.holding()) {
            if (const GameObject* basket = hand_.Find(MainScene::Element::OilBasket)) {
                hand_.Hold(hand_.ScreenPointOf(basket));
            }
        }
        hand_.Step();
    }
    hand_.Release();
}

std::string RandomPlayer::State() const {
    const MainSave& r = HeadlessGame::record();
    std::string s = "time " + std::to_string(r.inGameTime.Get()) + ", raw " +
                    std::to_string(r.rawChicken.Get()) + ", fried " + std::to_string(r.friedChicken.Get()) +
                    ", open popups:";
    for (int i = 0; i < kObjectIndexCount; ++i) {
        if (hand_.IsOpen(static_cast<objectIndex>(i))) {
            // The numbers are objectIndex values, to be looked up in that enum.
            s += " " + std::to_string(i);
        }
    }
    if (const PopupManager* p = PopupManager::instance) {
        s += ", paused by " + std::to_string(p->pauseTargetList.size());
    }
    for (const ControlName& name : std::initializer_list<ControlName>{
             RecipePresentationLayout::Element::RecipeCloseButton,
             RecipePresentationLayout::Element::DirectionPanel, ChefPopupLayout::Step::ClassUpPopup,
             PanelKit::Part::CloseButton, MessagePopupLayout::OneWay::OkButton}) {
        if (const GameObject* o = hand_.Find(name)) {
            // Casts a ray at the point where the hand would touch the control. If the name
            // reported is another object's, something may be covering the control.
            const GameObject* hit = game_.rt().events().RaycastObject(hand_.ScreenPointOf(o));
            s += ", shows " + name.str() + " (a touch there reaches " + (hit ? hit->name : "nothing") +
                 (hand_.Usable(name) ? ", usable" : "") + ")";
        }
    }
    return s;
}

void RandomPlayer::ConfirmReceipt() {
    hand_.Settle();
    // Read before the click, so a higher count proves that a new scene was loaded. Waiting for the
    // shop alone would not do, as the receipt already stands in the shop.
    const std::uint64_t loads = game_.rt().sceneLoadCount();
    hand_.Click(ReceiptPopupLayout::Element::ConfirmButton);
    if (!hand_.StepUntil([&] { return game_.rt().sceneLoadCount() > loads && !hand_.InTransition(); },
                         15 * kSecond)) {
        throw std::runtime_error("the next day did not begin after the receipt");
    }
    // The newly loaded scene has the same start delay as the first day's, so its popups are given
    // the same time to appear.
    hand_.StepSeconds(StartPointScript::kStartDelaySeconds + 0.1);
}

void RandomPlayer::PlayDay() {
    // Switched on before the purchase, so a day that sells out quickly is watched too; the
    // observer switches it off when the receipt opens.
    watching_ = true;
    Answer();
    BuyChicken();
    // A random number of restless moves, then the rest of the day.
    const int moves = Roll(40);
    // Between 0 and 39 moves, cut short when the receipt opens, since further random touches could
    // confirm it before ConfirmReceipt counts the scene loads.
    for (int i = 0; i < moves && !DayOver(); ++i) {
        Fidget();
    }
    if (!DayOver()) {
        FinishDay();
    }
    // A day that ended during the random moves skips FinishDay and its release, so the basket may
    // still be held here.
    hand_.Release();
    ConfirmReceipt();
    // Clears what stands before the next purchase, whose popup stays open for the following call's
    // BuyChicken.
    Answer();
}

}  // namespace fry
