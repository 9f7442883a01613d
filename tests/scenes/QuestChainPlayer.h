#pragma once

#include <functional>
#include <string>

#include "ShopDayDriver.h"

namespace fry::testing {

// A scripted player who works through the quest chain on the real shop scene, acting only
// through button presses and pointer holds: names the shop, buys the day's chicken, fries
// it by holding the basket until it is sold, confirms the receipts, takes quest rewards,
// looks at the oil, and grows the shop through the management and shop panels. It reads
// the record as a player reads the screen, to choose what to do next.
class QuestChainPlayer {
  public:
    explicit QuestChainPlayer(ShopDayDriver& game) : game_(game) {}

    // The first run: the title, the shop's name and the tutorial; ends at the first purchase.
    void StartGame();
    // One shop day, from the raw-chicken purchase to the next day's purchase popup.
    void PlayDay();
    int daysPlayed() const { return days_; }
    int questIndex() const;
    // The purchase at the start of a day.
    void BuyTheDaysChicken();
    // Opens the quest popup and takes every reward that is ready.
    void TakeRewards();

  private:
    MainSave& save() const { return ShopDayDriver::save(); }
    bool Shown(const std::string& objectName) const;
    // Waits for a popup to finish growing in or shrinking out.
    void Settle();

    // The day's receipt is open.
    bool DayOver() const;
    void LookAtTheOil();
    void FryAndSell();
    int ChickensToBuy() const;
    // The management popup: research, frying level, employees, finance.
    void Manage();
    // The shop popup: buffs for crystals and marketing for gold.
    void Shop();
    // Clicks a panel's purchase button while its picture says it can be afforded and `more`
    // allows another; returns how many purchases were made.
    int BuyWhileShown(const std::string& buttonName, const std::function<bool()>& affordable,
                      const std::function<bool()>& more);
    void OpenTab(const std::string& tabButton);

    ShopDayDriver& game_;
    int days_ = 0;
    bool oilSeen_ = false;
    bool financeSeen_ = false;
    // Sales of the last day, and whether it sold out before midnight.
    double lastDaySold_ = 0.0;
    bool lastDaySoldOut_ = true;
};

}  // namespace fry::testing
