/*
 * Plays the game through simulated touches, keys and typing, with its choices drawn from a seeded
 * generator. OpenShop comes first and brings the game from the title to the shop; after it,
 * PlayDay plays one day per call, from the purchase through random moves to the confirmed receipt.
 * Input goes through hand_, which also steps the game, while an observer set on it notes the game
 * time as the day runs. Waits for a scene change or for the day's end are bounded and throw when
 * they run out.
 */
#include "RandomPlayer.h"

#include <stdexcept>
#include <vector>

#include "HeadlessGame.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "state/MainSave.h"
#include "ui/PopupManager.h"
#include "ui/StartPointScript.h"

namespace fry {
namespace {

// Frames in one second: the limits given to StepUntil and the count in FinishDay are in frames, so
// 10 * kSecond stands for ten seconds.
constexpr int kSecond = PlayerHand::kFramesPerSecond;

// Every control a player can reach, on the shop screen and in its popups. Those not
// shown at the moment are skipped.
const std::vector<std::string>& Controls() {
    // Fidget picks from this list by index, so a new control is not picked by name until it is
    // added here. BuyButton, ConfirmButton and YesButton are absent because other steps press them
    // at chosen moments.
    static const std::vector<std::string> names = {"ManagementButton",
                                                   "ShopButton",
                                                   "QuestButton",
                                                   "ChefButton",
                                                   "BuildingButton",
                                                   "SettingButton",
                                                   "OilDisplay",
                                                   "CloseButton",
                                                   "ResearchTabButton",
                                                   "EmployeeTabButton",
                                                   "FinanceTabButton",
                                                   "ResearchButton",
                                                   "FryingLevelButton",
                                                   "RecruitButton",
                                                   "DismissButton",
                                                   "EmployeeLevelButton",
                                                   "TaxInfoButton",
                                                   "BuffTabButton",
                                                   "ExchangeTabButton",
                                                   "MarketingTabButton",
                                                   "BuffButton0",
                                                   "BuffButton1",
                                                   "BuffButton2",
                                                   "BuffButton3",
                                                   "ExchangeButton0",
                                                   "ExchangeButton1",
                                                   "ExchangeButton2",
                                                   "MarketingButton0",
                                                   "MarketingButton1",
                                                   "MarketingButton2",
                                                   "QuestRewardButton",
                                                   "QuestCloseButton",
                                                   "ChefUpgradeButton",
                                                   "ClassUpButton",
                                                   "ClassUpGoldButton",
                                                   "ClassUpCrystalButton",
                                                   "ClassUpCancelButton",
                                                   "ClassUpCloseButton",
                                                   "BuildingUpgradeButton",
                                                   "RecipeCloseButton",
                                                   "OkButton",
                                                   "NoButton",
                                                   "KoreanButton",
                                                   "EnglishButton",
                                                   "BgmSlider",
                                                   "SfxSlider"};
    return names;
}

}  // namespace

// The observer captures `this`, so the player must stay at the same address for as long as hand_
// can call it.
RandomPlayer::RandomPlayer(HeadlessGame& game, std::uint64_t seed) : game_(game), hand_(game), rng_(seed) {
    // The clock is watched from a day's purchase until its receipt.
    hand_.SetObserver([this] {
        // The receipt is tested before the time is read, so lastTime_ keeps the last value seen
        // before it opened, even if the record's clock changes afterwards. PlayDay turns the watch
        // on again.
        if (DayOver()) {
            watching_ = false;
        } else if (watching_) {
            lastTime_ = HeadlessGame::record().inGameTime;
        }
    });
}

// The one sign of a day's end used here: the observer, the loop of random moves and FinishDay all
// rely on this popup.
bool RandomPlayer::DayOver() const {
    return hand_.IsOpen(objectIndex::endOfMonthPopup);
}

void RandomPlayer::OpenShop() {
    game_.Start();
    hand_.Step();
    hand_.Click("TouchButton");
    if (!hand_.StepUntil([&] { return hand_.InShop() && !hand_.InTransition(); }, 10 * kSecond)) {
        throw std::runtime_error("the title did not change to the shop");
    }
    // The extra tenth of a second carries the wait past the start script's delay. Answer returns
    // as soon as it finds none of its popups open, so looking too early would miss one that opens
    // later.
    hand_.StepSeconds(StartPointScript::kStartDelaySeconds + 0.1);
    Answer();
}

// Answers the popups that stand between the player and the day: the name, the tutorial,
// the questions (never "yes" to quitting: the back key's question is answered "no").
void RandomPlayer::Answer() {
    // Each turn answers one popup and looks again, since an answer can lead to the next. A name
    // and eleven tutorial pages take twelve of the twenty turns; after twenty it gives up
    // silently, even with a popup still open.
    for (int guard = 0; guard < 20; ++guard) {
        hand_.Settle();
        if (hand_.IsOpen(objectIndex::namePopup)) {
            hand_.Click("NameInput");
            hand_.Type(Roll(2) == 0 ? "Soak" : "\xec\xb9\x98\xed\x82\xa8 Soak");
            hand_.Click("NameConfirmButton");
            hand_.Settle();
            // Pressed here and not left to the selectAlertPopup branch, which would answer no and
            // refuse the name.
            hand_.Click("YesButton");
        } else if (hand_.IsOpen(objectIndex::tutorialPopup)) {
            hand_.Click("NextButton");
        } else if (hand_.IsOpen(objectIndex::selectAlertPopup)) {
            hand_.Click("NoButton");
        } else if (hand_.IsOpen(objectIndex::alertPopup)) {
            hand_.Click("OkButton");
        } else {
            return;
        }
    }
}

void RandomPlayer::BuyChicken() {
    if (!hand_.IsOpen(objectIndex::newChickenPopup)) {
        return;
    }
    hand_.Settle();
    hand_.Click("CountInput");
    switch (Roll(3)) {
        case 0:
            hand_.Type("1");
            break;  // sells out at once
        case 1:
            // Roll(60) gives 0 to 59, so this buys 1 to 60.
            hand_.Type(std::to_string(1 + Roll(60)));
            break;  // a day of some length
        default:
            hand_.Type("99999999999");
            break;  // all the money buys: runs to midnight
    }
    hand_.Click("BuyButton");
    Answer();
}

// Makes one random move and may leave popups open or the basket held; later moves start from that
// state, and FinishDay clears it up.
void RandomPlayer::Fidget() {
    switch (Roll(6)) {
        case 0: {
            const auto& controls = Controls();
            hand_.Click(controls[static_cast<std::size_t>(Roll(static_cast<int>(controls.size())))]);
            break;
        }
        case 1:
            // From 0.0 to 3.9 seconds: a roll of 25 waits 2.5.
            hand_.StepSeconds(Roll(40) / 10.0);
            break;
        case 2:
            hand_.PressBack();
            hand_.Settle();
            // The quit question, or a popup the back key did not close.
            if (hand_.IsOpen(objectIndex::selectAlertPopup)) {
                hand_.Click("NoButton");
            }
            break;
        case 3:
            // Alternates between holding and letting go, so a hold can last through several other
            // moves.
            if (hand_.holding()) {
                hand_.Release();
            } else if (const GameObject* basket = hand_.Find("OilBasket")) {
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
            // Questions raised by other moves may be accepted here. The back key's question was
            // already refused in its own case, so it does not wait for this one.
            if (hand_.IsOpen(objectIndex::selectAlertPopup)) {
                hand_.Click(Roll(2) == 0 ? "YesButton" : "NoButton");
            }
            break;
    }
}

void RandomPlayer::FinishDay() {
    // Enough play: every popup closed, then the basket held until the stock sells out, or
    // (one day in three) left alone, so that raw chicken keeps the shop open to midnight.
    const bool fry = Roll(3) != 0;
    // Counts turns of the loop: a turn that closes a popup adds one, however many frames its moves
    // take. DayOver is tested before the popups are, so an open receipt ends the loop and is left
    // to ConfirmReceipt.
    for (int frames = 0; !DayOver(); ++frames) {
        if (frames > 140 * kSecond) {
            throw std::runtime_error("the day did not end: " + State());
        }
        if (hand_.AnyPopupOpen()) {
            // The basket is let go before another control is pressed; once no popup is open, a
            // later turn takes hold of it again.
            hand_.Release();
            hand_.Settle();
            // The innermost first: a recipe's presentation or the promotion panel covers its
            // popup; then the close button of an open popup (several popups have one).
            bool closed = false;
            for (const char* name :
                 {"RecipeCloseButton", "ClassUpCancelButton", "OkButton", "NoButton", "QuestCloseButton"}) {
                if (!closed && hand_.Shown(name)) {
                    hand_.Click(name);
                    closed = true;
                }
            }
            // Searched slot by slot because the name CloseButton is shared. One popup is closed
            // per turn, then the loop looks afresh at what lies beneath.
            for (int slot = kObjectIndexCount - 1; slot >= 0 && !closed; --slot) {
                if (const GameObject* close = hand_.FindIn(static_cast<objectIndex>(slot), "CloseButton")) {
                    hand_.Click(close);
                    closed = true;
                }
            }
            if (!closed) {
                // The last resort; if this raises the quit question, a following turn finds its
                // NoButton.
                hand_.PressBack();
            }
            continue;
        }
        if (!fry) {
            // A hold left over from Fidget would otherwise go on frying on a day meant to keep its
            // raw chicken.
            hand_.Release();
        } else if (!hand_.holding()) {
            if (const GameObject* basket = hand_.Find("OilBasket")) {
                hand_.Hold(hand_.ScreenPointOf(basket));
            }
        }
        hand_.Step();
    }
    hand_.Release();
}

// Describes a stuck day for FinishDay's exception; open popups appear as their objectIndex
// numbers.
std::string RandomPlayer::State() const {
    const MainSave& r = HeadlessGame::record();
    std::string s = "time " + std::to_string(r.inGameTime.Get()) + ", raw " +
                    std::to_string(r.rawChicken.Get()) + ", fried " + std::to_string(r.friedChicken.Get()) +
                    ", open popups:";
    for (int i = 0; i < kObjectIndexCount; ++i) {
        if (hand_.IsOpen(static_cast<objectIndex>(i))) {
            s += " " + std::to_string(i);
        }
    }
    if (const PopupManager* p = PopupManager::instance) {
        s += ", paused by " + std::to_string(p->pauseTargetList.size());
    }
    for (const char* name :
         {"RecipeCloseButton", "DirectionPanel", "ClassUpPopup", "CloseButton", "OkButton"}) {
        if (const GameObject* o = hand_.Find(name)) {
            // Casts a touch at the object's own point: a different name in the result shows what
            // covers it.
            const GameObject* hit = game_.rt().events().RaycastObject(hand_.ScreenPointOf(o));
            s += std::string(", shows ") + name + " (a touch there reaches " + (hit ? hit->name : "nothing") +
                 (hand_.Usable(name) ? ", usable" : "") + ")";
        }
    }
    return s;
}

void RandomPlayer::ConfirmReceipt() {
    hand_.Settle();
    // Read before the click, because the shop is already showing and InShop could not tell the new
    // day from the old. With 2 loads counted here, the wait lasts until there are at least 3 and
    // the transition is over.
    const std::uint64_t loads = game_.rt().sceneLoadCount();
    hand_.Click("ConfirmButton");
    if (!hand_.StepUntil([&] { return game_.rt().sceneLoadCount() > loads && !hand_.InTransition(); },
                         15 * kSecond)) {
        throw std::runtime_error("the next day did not begin after the receipt");
    }
    hand_.StepSeconds(StartPointScript::kStartDelaySeconds + 0.1);
}

// Needs the shop open, and ends with the next day's first popups answered, so that it can be
// called again for that day.
void RandomPlayer::PlayDay() {
    watching_ = true;
    Answer();
    BuyChicken();
    // A random number of restless moves, then the rest of the day.
    const int moves = Roll(40);
    // Between 0 and 39 moves, cut short if one of them runs the day out; FinishDay is then
    // skipped.
    for (int i = 0; i < moves && !DayOver(); ++i) {
        Fidget();
    }
    if (!DayOver()) {
        FinishDay();
    }
    // Needed when the day ended during the random moves with the basket still held, since
    // FinishDay's own release did not run.
    hand_.Release();
    ConfirmReceipt();
    Answer();
}

}  // namespace fry
