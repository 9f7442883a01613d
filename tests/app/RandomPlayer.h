#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "PlayerHand.h"

namespace fry {

class HeadlessGame;

// A restless player for the soak test: through the real controls it buys a random amount
// of chicken (one, so the day sells out soon, or a pile, so it runs to midnight), then
// touches whatever control it sees, opens and closes popups, presses the back key, holds
// and lets go of the basket, and waits for random spells. Its choices come from a random
// source of its own, so a seed gives the same play every time.
class RandomPlayer {
  public:
    RandomPlayer(HeadlessGame& game, std::uint64_t seed);

    // The title, the name and the tutorial; ends at the first day's purchase.
    void OpenShop();
    // One day, from its purchase to the next day's start. Throws std::runtime_error when
    // the day does not end.
    void PlayDay();

    PlayerHand& hand() { return hand_; }
    // The last day's clock reached its last minute (it did not sell out first).
    bool reachedMidnight() const { return lastTime_ >= 2359; }

  private:
    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(rng_); }
    void Answer();
    void BuyChicken();
    void Fidget();
    void FinishDay();
    void ConfirmReceipt();
    bool DayOver() const;
    // What the shop shows, for a failure's message.
    std::string State() const;

    HeadlessGame& game_;
    PlayerHand hand_;
    std::mt19937_64 rng_;
    int lastTime_ = 0;
    bool watching_ = false;
};

}  // namespace fry
