#pragma once

#include <string>

#include "DayReport.h"
#include "PlayerHand.h"
#include "Strategy.h"

namespace fry {

class HeadlessGame;
class MainSave;

// The simulator's player: plays whole shop days on the real game by a strategy, only
// through touches on the real controls (PlayerHand). It reads the record as a player
// reads the screen, to decide; it never writes it.
class SimBot {
  public:
    // The shop's name the bot gives on a first run.
    static constexpr const char* kShopName = "Sim Fried";

    SimBot(HeadlessGame& game, Strategy strategy);

    // From the title to the first day's purchase: touches the title, names the shop and
    // reads the tutorial on a first run, dismisses notices, and confirms a receipt that
    // was left open in the start record. Throws std::runtime_error when the game does not
    // get there.
    void OpenShop();
    // One day, from its purchase to the next day's: buys, spends, fries until the
    // receipt, confirms it. Throws std::runtime_error when the day does not end.
    DayReport PlayDay();

    PlayerHand& hand() { return hand_; }

  private:
    static MainSave& record();

    // Watches the record on every frame of the day until its receipt opens.
    void Observe();
    void DismissNotices();
    void NameTheShop();
    void ReadTheTutorial();
    void ConfirmReceipt();
    bool DayOver() const;

    int ChickensToBuy() const;
    void BuyChicken(int count);
    void TakeRewards();
    // The current quest's counter, when the quest is not yet cleared.
    bool QuestAsks(int counter) const;
    // Does what the current quest asks when it costs nothing: opens the finance tab, looks at the oil.
    void DoFreeQuests();
    void FryUntilTheReceipt();

    // Gold that stays for tomorrow's chicken and the month's salaries and tax.
    double Reserve() const;
    double Surplus() const;
    void Spend();
    void Manage();
    void UpgradeChef();
    void UpgradeBuilding();
    void Shop();
    // Marketing when the customers were the limit (or a quest asks for it): the offer with
    // the most like points per gold that the surplus allows, or -1.
    int MarketingChoice() const;
    // Opens a popup by its top-bar button; false when it did not open.
    bool OpenPopup(const ControlName& button, objectIndex slot);
    void ClosePopup(objectIndex slot);
    void OpenTab(const ControlName& tabButton);
    // Clicks a purchase and answers what follows it: a new recipe's presentation, a
    // recruit's question, a notice.
    void Purchase(const ControlName& buttonName);

    HeadlessGame& game_;
    Strategy strategy_;
    PlayerHand hand_;

    // What the bot learnt from the last day.
    double lastSold_ = 0.0;
    bool lastSoldOut_ = true;
    // The last day reached midnight with raw chicken left: frying held the sales back.
    bool fryingShort_ = false;
    // The last day reached midnight with fried chicken left: the customers did.
    bool customersShort_ = false;

    // The record as it was on the last frame before the receipt opened.
    bool watching_ = false;
    double seenMonthlyCost_ = 0.0;
    double seenRaw_ = 0.0;
    double seenFried_ = 0.0;
    int seenTime_ = 0;
};

}  // namespace fry
