/*
 * Plays the shop through its controls, a day at a time, and reports each day's figures. OpenShop
 * must run first, to get from the title to the shop; each PlayDay then buys chickens, takes
 * rewards, spends what is spare, fries until the receipt opens and confirms it. Choices are made
 * by reading the save record and asking the rules' commands, but purchases go through touches. The
 * hand calls Observe on every stepped frame, which keeps the figures from before the settlement.
 * What limited one day's sales steers the purchases of the next.
 */
#include "SimBot.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "HeadlessGame.h"
#include "core/Calendar.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "management/ChickenUpgradeDirectionScript.h"
#include "quests/QuestManager.h"
#include "rules/BuffCommand.h"
#include "rules/BuildingCommand.h"
#include "rules/ChefLevelCommand.h"
#include "rules/FryingLevelCommand.h"
#include "rules/MarketingCommand.h"
#include "rules/PromotionCommand.h"
#include "rules/RecruitCommand.h"
#include "rules/ResearchCommand.h"
#include "rules/SettlementCommand.h"
#include "rules/TrainingCommand.h"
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
#include "scenes/ShopPopupLayout.h"
#include "scenes/TitleScene.h"
#include "scenes/TopBar.h"
#include "scenes/TutorialPopupLayout.h"
#include "state/BalanceTables.h"
#include "state/MainSave.h"
#include "state/QuestIndexEnum.h"
#include "state/RecordSlots.h"
#include "ui/StartPointScript.h"

namespace fry {
namespace {

constexpr int kSecond = PlayerHand::kFramesPerSecond;
// A shop day lasts two minutes; the receipt comes at midnight at the latest.
constexpr int kDayFrames = 130 * kSecond;
// The last minute of a day: a day whose clock stopped before it sold out.
constexpr int kLastMinute = 2359;
// Purchases whose gold comes back within this many days of sales are worth making.
constexpr double kPaybackDays = 30.0;
// The bot's ranks of the buffs are 0, 1, 2, ... each once.
constexpr bool BuffRanksAreAnOrder() {
    // Each number from 0 to size - 1 must occur exactly once. As there are just as many places,
    // this also rules out every other number.
    const auto& ranks = BalanceTables::kBuffBotRanks;
    for (std::size_t r = 0; r < ranks.size(); ++r) {
        if (std::count(ranks.begin(), ranks.end(), static_cast<int>(r)) != 1) {
            return false;
        }
    }
    return true;
}
// Shop looks up every rank in turn and takes the position it finds as the buff's index, so a
// missing rank has to fail the build.
static_assert(BuffRanksAreAnOrder());

// Crystals kept for the buffs when exchanging the rest.
constexpr int kCrystalsKept = 10;

double Progress(const MainSave& save, QuestIndexEnum slot) {
    const auto i = static_cast<std::size_t>(slot);
    // A counter beyond the end of the record's list reads as 0.
    return i < save.questProgress.size() ? save.questProgress[i].Get() : 0.0;
}

}  // namespace

SimBot::SimBot(HeadlessGame& game, Strategy strategy) : game_(game), strategy_(strategy), hand_(game) {
    // The observer keeps `this`, so the bot must stay at its address for as long as the hand may
    // step.
    hand_.SetObserver([this] { Observe(); });
}

MainSave& SimBot::record() {
    return HeadlessGame::record();
}

void SimBot::Observe() {
    // Once the receipt is open the snapshot stands still. PlayDay can then compare the settled
    // record with the last frame before it.
    if (!watching_ || DayOver()) {
        return;
    }
    const MainSave& save = record();
    seenMonthlyCost_ = save.monthlyCost;
    seenRaw_ = save.rawChicken;
    seenFried_ = save.friedChicken;
    seenTime_ = save.inGameTime;
}

bool SimBot::DayOver() const {
    // The open receipt is the bot's one sign that a day has ended, and it holds until
    // ConfirmReceipt. The clock can run out during almost any step, which is why so many steps ask
    // this first.
    return hand_.IsOpen(objectIndex::endOfMonthPopup);
}

void SimBot::OpenShop() {
    game_.Start();
    hand_.Step();
    if (!hand_.Click(TitleScene::Element::TouchButton)) {
        throw std::runtime_error("the title screen shows no touch button");
    }
    // Two waits in this order: the shop has to be there before the end of the transition means
    // anything. Each may take 10 seconds.
    if (!hand_.StepUntil([&] { return hand_.InShop(); }, 10 * kSecond) ||
        !hand_.StepUntil([&] { return !hand_.InTransition(); }, 10 * kSecond)) {
        throw std::runtime_error("the title did not change to the shop");
    }
    // Waits past the start delay, so that popups it holds back are open when the loop looks for
    // them. Too early a look would find none and leave at once.
    hand_.StepSeconds(StartPointScript::kStartDelaySeconds + 0.1);
    // Answers one popup per round, since closing one may bring up the next. The loop ends at the
    // first round that finds none of them, or after ten.
    for (int guard = 0; guard < 10; ++guard) {
        if (hand_.IsOpen(objectIndex::namePopup)) {
            NameTheShop();
        } else if (hand_.IsOpen(objectIndex::tutorialPopup)) {
            ReadTheTutorial();
        } else if (DayOver()) {
            // The start record's day was settled but its receipt not yet confirmed.
            ConfirmReceipt();
        } else if (hand_.IsOpen(objectIndex::alertPopup) || hand_.IsOpen(objectIndex::selectAlertPopup)) {
            DismissNotices();
        } else {
            break;
        }
    }
    // The start record's best day is the first guess of what the customers take.
    lastSold_ = record().sellingChickenMaxCount;
}

void SimBot::NameTheShop() {
    hand_.Settle();
    hand_.Click(NamePopupLayout::Element::NameInput);
    hand_.Type(kShopName);
    hand_.Click(NamePopupLayout::Element::NameConfirmButton);
    hand_.Settle();
    // The Yes button below belongs to this question. If the name was not accepted, the question is
    // missing and the run stops here.
    if (!hand_.IsOpen(objectIndex::selectAlertPopup)) {
        throw std::runtime_error("the shop's name was not asked to be confirmed");
    }
    hand_.Click(MessagePopupLayout::TwoWay::YesButton);
    hand_.Settle();
}

void SimBot::ReadTheTutorial() {
    hand_.Settle();
    // Bounded at 30 rounds. A round in which the next button is not shown lets one frame pass and
    // counts as well.
    for (int i = 0; i < 30 && hand_.IsOpen(objectIndex::tutorialPopup); ++i) {
        if (!hand_.Click(TutorialPopupLayout::Element::NextButton)) {
            hand_.Step();
        }
    }
    hand_.Settle();
}

void SimBot::DismissNotices() {
    // One answer may uncover another popup, so it looks again up to ten times. It gives up without
    // an error, and a caller that needs a clear screen has to check for itself, as
    // FryUntilTheReceipt does.
    for (int guard = 0; guard < 10; ++guard) {
        if (hand_.IsOpen(objectIndex::alertPopup)) {
            hand_.Settle();
            hand_.Click(MessagePopupLayout::OneWay::OkButton);
        } else if (hand_.IsOpen(objectIndex::selectAlertPopup)) {
            // A question the bot did not ask for (the quit confirmation): no.
            hand_.Settle();
            hand_.Click(MessagePopupLayout::TwoWay::NoButton);
        } else {
            return;
        }
        hand_.Settle();
    }
}

void SimBot::ConfirmReceipt() {
    hand_.Settle();
    // Read before the click, which itself steps frames: a scene load that begins during them must
    // still count as new.
    const std::uint64_t loads = game_.rt().sceneLoadCount();
    if (!hand_.Click(ReceiptPopupLayout::Element::ConfirmButton)) {
        throw std::runtime_error("the receipt shows no confirm button");
    }
    if (!hand_.StepUntil([&] { return game_.rt().sceneLoadCount() > loads; }, 10 * kSecond) ||
        !hand_.StepUntil([&] { return !hand_.InTransition(); }, 10 * kSecond)) {
        throw std::runtime_error("the next day did not begin after the receipt");
    }
    hand_.StepSeconds(StartPointScript::kStartDelaySeconds + 0.1);
}

DayReport SimBot::PlayDay() {
    DismissNotices();
    // The day's sales are the growth of this quest counter: 120 now and 150 at the receipt make 30
    // sold.
    const double soldBefore = Progress(record(), QuestIndexEnum::SellingChickenCount);
    // Kept from the start, so that the report and the test for the month's end use the day that
    // was played, whatever the settlement does to the record.
    const std::int32_t date = record().inGameDate;
    watching_ = true;
    // Takes a first snapshot at once, replacing yesterday's even if the day should end before
    // another frame is observed.
    Observe();
    if (hand_.IsOpen(objectIndex::newChickenPopup)) {
        BuyChicken(ChickensToBuy());
    }
    if (!DayOver() && strategy_.TakesRewards()) {
        TakeRewards();
        // These can clear the current quest, so rewards are collected both before and after.
        DoFreeQuests();
        TakeRewards();
    }
    if (!DayOver() && strategy_.Spends()) {
        Spend();
        // A purchase may have finished a quest.
        if (!DayOver()) {
            TakeRewards();
        }
    }
    FryUntilTheReceipt();
    // Frames from here to the next PlayDay, the loading of the new day among them, leave the
    // snapshot alone.
    watching_ = false;

    const MainSave& save = record();
    DayReport r;
    r.date = date;
    r.gold = save.gold;
    r.dailyRevenue = save.dailyRevenue;
    r.dailyCost = save.dailyCost;
    r.monthlyRevenue = save.monthlyRevenue;
    r.monthlyCost = save.monthlyCost;
    if (Calendar::IsEndOfMonth(date)) {
        // What was charged: each amount rounded as the gold operations round it.
        r.salaries = std::nearbyint(SettlementCommand::Salaries(save, BalanceTables::Current()));
        // The growth of the monthly cost since the last frame before the receipt is the whole
        // charge, and what is left after the salaries is the tax. Seen at 500 and settled at 800
        // with salaries of 200, the tax is 100.
        r.tax = save.monthlyCost - seenMonthlyCost_ - r.salaries;
    }
    r.likePoint = save.likePoint;
    r.sold = Progress(save, QuestIndexEnum::SellingChickenCount) - soldBefore;
    r.recipeLevel = save.chickenLevel;
    r.fryingLevel = save.chickenMakeLevel;
    r.employeeCount = save.employeeCount;
    r.employeeLevel = save.employeeLevel;
    r.chefLevel = save.chefLevel;
    r.building = save.building;
    r.questIndex = save.questIndex;
    r.crystal = save.crystal;
    // A clock last seen at 1830 means the day stopped early, sold out; one that reached 2359 ran
    // its full length.
    r.soldOut = seenTime_ < kLastMinute;

    lastSold_ = r.sold;
    lastSoldOut_ = r.soldOut;
    // Raw chicken left over means that frying did not keep up; fried chicken left over, on the
    // next line, means too few customers. Both can hold on the same day, and neither does after a
    // sold-out one.
    fryingShort_ = !r.soldOut && seenRaw_ >= 1.0;
    customersShort_ = !r.soldOut && seenFried_ >= 1.0;

    // Comes last, because it loads the next day and the record then no longer shows the one
    // reported.
    ConfirmReceipt();
    return r;
}

int SimBot::ChickensToBuy() const {
    if (!strategy_.Fries()) {
        return 1;
    }
    // After 100 sold, the wish is 156 if the day sold out, 112 if frying alone was the limit, and
    // 100 otherwise.
    double wanted = lastSold_;
    if (lastSoldOut_) {
        // The customers would have taken more: try half as many again.
        wanted = lastSold_ * 1.5 + 6.0;
    } else if (fryingShort_ && !customersShort_) {
        // The basket was the limit; a little more in case frying got faster.
        wanted = lastSold_ * 1.1 + 2.0;
    }
    const MainSave& save = record();
    // A price below 1 is taken as 1, which avoids a division by 0.
    const double affordable = std::floor(save.gold / std::max(1, save.rawChickenPrice.Get()));
    // The inner maximum keeps the upper bound from falling below 1, which clamp requires. The cap
    // of 1e9 keeps the result within an int. At least 1 is asked for even when the gold seems to
    // cover none.
    return static_cast<int>(std::clamp(std::round(wanted), 1.0, std::max(1.0, std::min(affordable, 1e9))));
}

void SimBot::BuyChicken(int count) {
    hand_.Settle();
    // A touch on the field selects its number, so that typing replaces it.
    hand_.Click(ChickenBuyPopupLayout::Element::CountInput);
    hand_.Type(std::to_string(count));
    hand_.Click(ChickenBuyPopupLayout::Element::BuyButton);
    if (hand_.IsOpen(objectIndex::newChickenPopup)) {
        // The shop said no (a notice); buy the one chicken that the money always covers.
        DismissNotices();
        hand_.Click(ChickenBuyPopupLayout::Element::CountInput);
        hand_.Type("1");
        hand_.Click(ChickenBuyPopupLayout::Element::BuyButton);
        DismissNotices();
    }
    hand_.Settle();
}

void SimBot::TakeRewards() {
    // The mark in the top bar tells whether a look is worthwhile; without it the popup stays
    // closed and no frames are spent.
    if (!hand_.Shown(TopBar::Element::QuestMark)) {
        return;
    }
    if (!OpenPopup(TopBar::Element::QuestButton, objectIndex::questPopup)) {
        return;
    }
    // Each reward shows the next quest at once; take every one that is ready.
    for (int guard = 0; guard < 60 && hand_.Usable(QuestPopupLayout::Element::QuestRewardButton); ++guard) {
        hand_.Click(QuestPopupLayout::Element::QuestRewardButton);
    }
    hand_.Click(QuestPopupLayout::Element::QuestCloseButton);
    hand_.Settle();
}

bool SimBot::QuestAsks(int counter) const {
    const QuestManager* quests = QuestManager::instance;
    const int current = record().questIndex;
    // The order matters: the quest's state and condition are asked for only once the manager is
    // known to exist and to have that quest. A quest already cleared no longer asks for anything.
    return quests != nullptr && quests->HasQuest(current) && !quests->IsQuestCleared(current) &&
           static_cast<int>(quests->GetCondition(current).index) == counter;
}

void SimBot::DoFreeQuests() {
    if (DayOver()) {
        return;
    }
    // The popup is opened only if the quest wants the finance tab, as && stops at the first false.
    if (QuestAsks(static_cast<int>(QuestIndexEnum::FinancialTab)) &&
        OpenPopup(TopBar::Element::ManagementButton, objectIndex::managementPopup)) {
        OpenTab(ManagementPopupLayout::Tabs::FinanceTabButton);
        // Manage presses the research buttons without choosing their tab first, so the popup is
        // left on that tab.
        OpenTab(ManagementPopupLayout::Tabs::ResearchTabButton);
        ClosePopup(objectIndex::managementPopup);
    }
    if (!DayOver() && QuestAsks(static_cast<int>(QuestIndexEnum::ChangeOil)) &&
        hand_.Click(MainScene::Element::OilDisplay)) {
        hand_.Settle();
        DismissNotices();
    }
}

void SimBot::FryUntilTheReceipt() {
    // Finds the basket anew for each hold, so the touch lands where it is now. A strategy that
    // does not fry holds nothing and lets the day run.
    const auto hold = [&] {
        if (strategy_.Fries()) {
            const GameObject* basket = hand_.Find(MainScene::Element::OilBasket);
            if (basket == nullptr) {
                throw std::runtime_error("the shop shows no oil basket");
            }
            hand_.Hold(hand_.ScreenPointOf(basket));
        }
    };
    hold();
    for (int frames = 0; !DayOver(); ++frames) {
        // The limit is 130 * 60 = 7800 frames, counted from the start of this loop and not from
        // the start of the day.
        if (frames > kDayFrames) {
            throw std::runtime_error("the day of " + std::to_string(record().inGameDate.Get()) +
                                     " did not end by midnight");
        }
        if (hand_.AnyPopupOpen()) {
            // Something asks the player (a notice): answer it and go back to the basket.
            hand_.Release();
            DismissNotices();
            // The day may end while the notice is being answered. Its receipt then ends the loop
            // and must not be taken for an unknown popup.
            if (DayOver()) {
                break;
            }
            if (hand_.AnyPopupOpen()) {
                throw std::runtime_error("a popup the bot does not know is open during the day");
            }
            hold();
        }
        hand_.Step();
    }
    // The finger is lifted before the receipt's button is clicked, also when the loop ended with
    // the basket held.
    hand_.Release();
}

double SimBot::Reserve() const {
    const MainSave& save = record();
    // The same sum as in ChickensToBuy after a sold-out day, its largest wish: 100 sold keeps back
    // the price of 156 chickens.
    const double tomorrow = (lastSold_ * 1.5 + 6.0) * save.rawChickenPrice;
    const double salaries = SettlementCommand::Salaries(save, BalanceTables::Current());
    // Worked out on the month's profit so far, less the salaries still to be paid. A loss counts
    // as a profit of 0.
    const double tax = SettlementCommand::Tax(
        std::max(0.0, save.monthlyRevenue - save.monthlyCost - salaries), BalanceTables::Current());
    return tomorrow + salaries + tax;
}

double SimBot::Surplus() const {
    // Can be negative, and then nothing that costs gold passes the tests against it. It is worked
    // out anew at each call, so a purchase at once lowers what the next may cost.
    return record().gold - Reserve();
}

void SimBot::Spend() {
    // The order decides who draws on the surplus first; later steps see only what earlier ones
    // left. Each step may use up the rest of the day, hence the check before every one.
    for (void (SimBot::*step)() :
         {&SimBot::Manage, &SimBot::UpgradeChef, &SimBot::UpgradeBuilding, &SimBot::Shop}) {
        if (DayOver()) {
            return;
        }
        (this->*step)();
    }
}

bool SimBot::OpenPopup(const ControlName& button, objectIndex slot) {
    // False means that the button is not shown or, below, that its popup did not open. Callers
    // then leave without closing anything.
    if (!hand_.Click(button)) {
        return false;
    }
    hand_.Settle();
    return hand_.IsOpen(slot);
}

void SimBot::ClosePopup(objectIndex slot) {
    // If the popup is no longer there, no close button is found and the call does nothing, so it
    // can also follow a day that ended midway.
    if (const GameObject* close = hand_.FindIn(slot, PanelKit::Part::CloseButton)) {
        hand_.Click(close);
        hand_.Settle();
    }
}

void SimBot::OpenTab(const ControlName& tabButton) {
    hand_.Click(tabButton);
    // One more frame passes before the caller looks for the tab's controls.
    hand_.Step();
}

void SimBot::Purchase(const ControlName& buttonName) {
    // Follows a purchase through whatever it brings up: a presentation, then a question, then a
    // notice. Each part is skipped when it does not appear, so one method serves every kind of
    // purchase. The question is answered here with Yes, as DismissNotices would say No.
    hand_.Click(buttonName);
    // The new recipe is presented over everything until the player closes it.
    if (hand_.Shown(RecipePresentationLayout::Element::DirectionPanel)) {
        // The close button is pressed only after the opening time and a margin of 0.1 seconds.
        hand_.StepSeconds(ChickenUpgradeDirectionScript::kOpenSeconds + 0.1);
        hand_.Click(RecipePresentationLayout::Element::RecipeCloseButton);
        hand_.Step();
    }
    // A recruit asks first.
    if (hand_.IsOpen(objectIndex::selectAlertPopup)) {
        hand_.Settle();
        hand_.Click(MessagePopupLayout::TwoWay::YesButton);
        hand_.Settle();
    }
    if (hand_.IsOpen(objectIndex::alertPopup)) {
        hand_.Settle();
        hand_.Click(MessagePopupLayout::OneWay::OkButton);
        hand_.Settle();
    }
}

void SimBot::Manage() {
    // A reference to the live record: the tests below see each purchase as soon as it is made.
    const MainSave& save = record();
    const BalanceTables& tables = BalanceTables::Current();
    // Counts at least one sale a day, so a day without sales does not make every gain 0.
    const double perDay = std::max(lastSold_, 1.0);
    const auto researchPays = [&] {
        const Verdict research = ResearchCommand().Check(save, tables);
        // Leaves before the price of the next level is asked for, as there is none at the top.
        if (research.reason == Refusal::AtTheTop) {
            return false;
        }
        const double price = research.cost;
        const int level = save.chickenLevel;
        const double gain = static_cast<double>(ResearchCommand::RecipePrice(level + 1, tables) -
                                                ResearchCommand::RecipePrice(level, tables)) *
                            perDay;
        // The surplus must cover the price in any case; a quest only sets aside the payback. A
        // recipe that earns 50 more on each of 100 chickens gains 5000 a day and may cost up to
        // 150000.
        return price <= Surplus() &&
               (price <= gain * kPaybackDays || QuestAsks(static_cast<int>(QuestIndexEnum::ResearchLevel)));
    };
    const auto fryingPays = [&] {
        // The frying level is also the player's level that quests ask for.
        return (fryingShort_ || QuestAsks(static_cast<int>(QuestIndexEnum::PlayerLevel))) &&
               FryingLevelCommand().Check(save, tables).cost <= Surplus();
    };
    const auto recruitPays = [&] {
        const double count = save.employeeCount;
        // The difference is what one more employee adds to the monthly salaries. Two months of it
        // must fit into the surplus on top of the recruiting price.
        const double salary = RecruitCommand::MonthlySalary(count + 1.0, save.chefLevel, tables) -
                              RecruitCommand::MonthlySalary(count, save.chefLevel, tables);
        return fryingShort_ && RecruitCommand().Check(save, tables).cost + 2.0 * salary <= Surplus();
    };
    const auto trainingPays = [&] {
        return (fryingShort_ || QuestAsks(static_cast<int>(QuestIndexEnum::EmployeeLevel))) &&
               save.employeeCount > 0 && TrainingCommand().Check(save, tables).cost <= Surplus();
    };
    // The tests need no popup, so a day on which nothing pays passes without opening one.
    if (!(researchPays() || fryingPays() || recruitPays() || trainingPays())) {
        return;
    }
    if (!OpenPopup(TopBar::Element::ManagementButton, objectIndex::managementPopup)) {
        return;
    }
    // Asks `pays` again before every purchase, because the last one changed the gold and perhaps
    // the level and the next price. `most` limits the purchases of one kind in a day.
    const auto buyWhile = [&](const ControlName& button, const auto& pays, int most) {
        for (int i = 0; i < most && !DayOver() && hand_.Usable(button) && pays(); ++i) {
            Purchase(button);
        }
    };
    buyWhile(ManagementPopupLayout::Research::ResearchButton, researchPays, 10);
    buyWhile(ManagementPopupLayout::Research::FryingLevelButton, fryingPays, 5);
    // Asked again, since research and frying may have used up the surplus in the meantime.
    if (!DayOver() && (recruitPays() || trainingPays())) {
        OpenTab(ManagementPopupLayout::Tabs::EmployeeTabButton);
        // One recruit a day: the salaries grow with the cube of the staff.
        buyWhile(ManagementPopupLayout::Employees::RecruitButton, recruitPays, 1);
        buyWhile(ManagementPopupLayout::Training::EmployeeLevelButton, trainingPays, 5);
        // Back to the first tab, where the next visit expects its buttons.
        OpenTab(ManagementPopupLayout::Tabs::ResearchTabButton);
    }
    ClosePopup(objectIndex::managementPopup);
}

void SimBot::UpgradeChef() {
    const MainSave& save = record();
    const BalanceTables& tables = BalanceTables::Current();
    const Verdict step = ChefLevelCommand().Check(save, tables);
    if (step.reason == Refusal::AtTheTop) {
        return;
    }
    // At the top of a class the way on is the promotion, which costs a multiple of a level.
    const bool promotion = step.reason == Refusal::NotThisWay;
    // A promotion may take half of the surplus, a single level a quarter: of 1000 spare, up to 500
    // or 250.
    const bool pays = promotion ? PromotionCommand::Price(save.chefLevel, tables) <= Surplus() / 2.0
                                : step.cost <= Surplus() / 4.0;
    if (!pays || !OpenPopup(TopBar::Element::ChefButton, objectIndex::chefPopup)) {
        return;
    }
    // What the popup shows decides the way from here on, not the check made before it opened.
    if (hand_.Shown(ChefPopupLayout::Step::ClassUpTab)) {
        hand_.Click(ChefPopupLayout::Step::ClassUpButton);
        hand_.Step();
        if (hand_.Usable(ChefPopupLayout::Step::ClassUpGoldButton)) {
            Purchase(ChefPopupLayout::Step::ClassUpGoldButton);
        } else {
            // Backs out of the promotion when it cannot be paid for in gold, before the popup is
            // closed.
            hand_.Click(ChefPopupLayout::Step::ClassUpCancelButton);
        }
    } else {
        // Every round checks the tab, the button and the price afresh, so the loop ends as soon as
        // the popup offers something other than a level or the next one costs too much.
        for (int i = 0; i < 10 && !DayOver() && hand_.Shown(ChefPopupLayout::Step::UpgradeTab) &&
                        hand_.Usable(ChefPopupLayout::Step::ChefUpgradeButton) &&
                        ChefLevelCommand().Check(save, tables).cost <= Surplus() / 4.0;
             ++i) {
            Purchase(ChefPopupLayout::Step::ChefUpgradeButton);
        }
    }
    ClosePopup(objectIndex::chefPopup);
}

void SimBot::UpgradeBuilding() {
    const Verdict upgrade = BuildingCommand().Check(record(), BalanceTables::Current());
    if (upgrade.reason == Refusal::AtTheTop) {
        return;
    }
    // The price is tested first, so the popup opens only for a building within half of the
    // surplus.
    if (upgrade.cost > Surplus() / 2.0 ||
        !OpenPopup(TopBar::Element::BuildingButton, objectIndex::buildingPopup)) {
        return;
    }
    if (hand_.Usable(BuildingPopupLayout::Upgrade::BuildingUpgradeButton)) {
        Purchase(BuildingPopupLayout::Upgrade::BuildingUpgradeButton);
    }
    ClosePopup(objectIndex::buildingPopup);
}

int SimBot::MarketingChoice() const {
    // Marketing is considered only after a day that left fried chicken over, or when the quest
    // counts it; -1 stands for no offer.
    if (!customersShort_ && !QuestAsks(static_cast<int>(QuestIndexEnum::MarketingCount))) {
        return -1;
    }
    const MainSave& save = record();
    const BalanceTables& tables = BalanceTables::Current();
    int choice = -1;
    double best = 0.0;
    for (std::size_t i = 0; i < tables.marketingOffers.size(); ++i) {
        const auto& offer = tables.marketingOffers[i];
        const Verdict verdict = MarketingCommand(offer).Check(save, tables);
        // Likes per gold: 30 for 1000 gives 0.03 and beats 50 for 2000 at 0.025. A cost below 1 is
        // taken as 1, so a free offer does not divide by 0.
        const double value = offer.like / std::max(verdict.cost, 1.0);
        // The strict comparison keeps the earlier of two equal offers and passes over one that
        // brings no likes.
        if (verdict.allowed() && verdict.cost <= Surplus() / 5.0 && value > best) {
            best = value;
            choice = static_cast<int>(i);
        }
    }
    return choice;
}

void SimBot::Shop() {
    const MainSave& save = record();
    const BalanceTables& tables = BalanceTables::Current();
    // Buffs in the order they pay (their ranks in the buffs' list).
    std::vector<int> buffs;
    for (int rank = 0; rank < static_cast<int>(BalanceTables::kBuffBotRanks.size()); ++rank) {
        // Turns the ranks round into an order of buffs: with ranks 1, 0 the buff at index 1 comes
        // first, then the one at index 0.
        const auto at =
            std::find(BalanceTables::kBuffBotRanks.begin(), BalanceTables::kBuffBotRanks.end(), rank);
        const int i = static_cast<int>(at - BalanceTables::kBuffBotRanks.begin());
        const auto slot = static_cast<std::size_t>(i);
        // Takes only buffs that have run out, and the one for the employees' frying only if there
        // are employees.
        if (slot < save.buffLeftDays.size() && save.buffLeftDays[slot] <= 0 &&
            (i != RecordSlots::kEmployeeFryingBuff || save.employeeCount > 0)) {
            buffs.push_back(i);
        }
    }
    const auto canBuy = [&](int i) {
        return BuffCommand(static_cast<std::size_t>(i)).Check(save, tables).allowed();
    };
    const bool buffing = std::any_of(buffs.begin(), buffs.end(), canBuy);
    // Chosen before anything is bought here, and not chosen again after the buffs and the
    // exchange.
    const int marketing = MarketingChoice();
    const bool exchanging = save.crystal >= 2 * kCrystalsKept;
    if (!buffing && marketing < 0 && !exchanging) {
        return;
    }
    if (!OpenPopup(TopBar::Element::ShopButton, objectIndex::shopPopup)) {
        return;
    }
    for (const int i : buffs) {
        if (DayOver()) {
            break;
        }
        // Asked again for each buff, as those bought before it may have used up what it costs.
        if (!canBuy(i)) {
            continue;
        }
        Purchase(ControlName(ShopPopupLayout::Buff::BuffButton, i));
    }
    // The buffs may have taken crystals since the first test, so the threshold of 20 is checked
    // again.
    if (!DayOver() && save.crystal >= 2 * kCrystalsKept) {
        OpenTab(ShopPopupLayout::Tabs::ExchangeTabButton);
        // The largest offer that leaves crystals for the buffs.
        const auto& offers = BalanceTables::Current().exchangeOffers;
        // Goes from the last offer to the first and takes the first that fits, so the table must
        // list its offers by rising crystals. With 25 crystals an offer may take up to 15.
        for (int i = static_cast<int>(offers.size()) - 1; i >= 0; --i) {
            if (offers[static_cast<std::size_t>(i)].crystals <= save.crystal - kCrystalsKept) {
                Purchase(ControlName(ShopPopupLayout::Exchange::ExchangeButton, i));
                break;
            }
        }
    }
    if (!DayOver() && marketing >= 0) {
        OpenTab(ShopPopupLayout::Tabs::MarketingTabButton);
        Purchase(ControlName(ShopPopupLayout::Marketing::MarketingButton, marketing));
    }
    if (!DayOver()) {
        // The next visit presses the buff buttons without choosing a tab, so the popup is left on
        // theirs.
        OpenTab(ShopPopupLayout::Tabs::BuffTabButton);
    }
    ClosePopup(objectIndex::shopPopup);
}

}  // namespace fry
