#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fry {

// How the simulator's bot plays a day.
//   idle:   buys the least chicken there is and never fries, so the customers find
//           nothing all evening and the day runs to midnight;
//   fryer:  buys as much as it expects to sell, holds the basket all evening and takes
//           the quest rewards;
//   greedy: plays as the fryer and spends what it does not need for the next days where
//           it pays off: research, frying levels, employees, the chef, the building,
//           marketing, buffs and the exchange.
class Strategy {
  public:
    enum class Kind { Idle, Fryer, Greedy };

    Strategy() = default;
    explicit Strategy(Kind kind) : kind_(kind) {}

    // The strategy of that name; throws std::invalid_argument naming the known ones.
    static Strategy FromName(std::string_view name);
    static std::vector<std::string> Names();

    Kind kind() const { return kind_; }
    std::string name() const;
    bool Fries() const { return kind_ != Kind::Idle; }
    bool TakesRewards() const { return kind_ != Kind::Idle; }
    bool Spends() const { return kind_ == Kind::Greedy; }

  private:
    Kind kind_ = Kind::Fryer;
};

}  // namespace fry
