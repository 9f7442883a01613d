#pragma once

#include <cstdint>

#include "rules/Verdict.h"

namespace fry {

class BalanceTables;
class MainSave;

// The chef's promotion from the top of a class to the next for gold (within a class the way
// on is ChefLevelCommand: NotThisWay here): a multiple of a level's price, paid
// whether or not it succeeds, with the class's chance of success. The chance is met by a
// draw from [0, 100] of the game's random source that the caller makes, so that the draw
// stays in the game's order.
class PromotionCommand {
  public:
    // The promotion for gold from `chefLevel`: a multiple of its level price (three in the
    // shipped tables).
    static double Price(std::int32_t chefLevel, const BalanceTables& tables);
    // Whether a promotion with `chance` percent succeeds on `draw`.
    static bool Succeeds(float chance, float draw);
    // The class whose promotion the chef can take now, or -1 when none (a level outside the
    // record's range or beyond the tables' promotions, in a damaged record).
    static int PromotionClass(const MainSave& record, const BalanceTables& tables);

    Verdict Check(const MainSave& record, const BalanceTables& tables) const;
    // Whether Apply with `draw` promotes (the draw meets the class's chance).
    bool Promotes(const MainSave& record, const BalanceTables& tables, float draw) const;
    // The price paid, and the chef promoted if `draw` meets the chance.
    Verdict Apply(MainSave& record, const BalanceTables& tables, float draw) const;
};

}  // namespace fry
