/*
 * Drives the purchase commands for recipe, frying, staff, chef and building through tables of
 * cases. A case edits a record, names the price and the refusal, and, if the command goes through,
 * edits the record again into the result; gold purchases use Paid for that. Many cases sit on an
 * edge: exactly the price, one gold less, the top level. A refusal at the top quotes 0, while a
 * refusal because the chef must be raised another way still quotes the price.
 */
#include <gtest/gtest.h>

#include "CommandCases.h"
#include "rules/BuildingCommand.h"
#include "rules/ChefLevelCommand.h"
#include "rules/CrystalPromotionCommand.h"
#include "rules/FireCommand.h"
#include "rules/FryingLevelCommand.h"
#include "rules/PromotionCommand.h"
#include "rules/RecruitCommand.h"
#include "rules/ResearchCommand.h"
#include "rules/TrainingCommand.h"

namespace fry {
namespace {

using testing::CommandCase;
using testing::ExpectCases;

// `amount` gold paid, in the day's and the month's costs.
void Paid(MainSave& r, double amount) {
    // The amount comes off the gold that the case itself has set, so a case with exactly the price
    // ends at 0 without saying so. Crystal promotions and dismissals leave the cost totals alone
    // and do without this helper.
    r.gold = r.gold - amount;
    r.dailyCost = r.dailyCost + amount;
    r.monthlyCost = r.monthlyCost + amount;
}

TEST(ResearchCommandTest, RaisesTheRecipeForItsPriceUpToTheTop) {
    ExpectCases(ResearchCommand(),
                {
                    {"a new record: the first research costs 10000", [](MainSave&) {}, 10000, Refusal::None,
                     [](MainSave& r) {
                         Paid(r, 10000);
                         r.chickenLevel = 1;
                         // The selling price is kept in the record beside the level, so research
                         // has to change both: level 1 sells at 28000, level 4 at 59000.
                         r.chickenPrice = 28000;
                     }},
                    {"exactly the price is enough and leaves nothing", [](MainSave& r) { r.gold = 10000; },
                     10000, Refusal::None,
                     [](MainSave& r) {
                         Paid(r, 10000);
                         r.chickenLevel = 1;
                         r.chickenPrice = 28000;
                     }},
                    {"a gold piece short", [](MainSave& r) { r.gold = 9999; }, 10000, Refusal::NotEnoughGold},
                    {"from level 3 the new recipe sells at 59000",
                     [](MainSave& r) {
                         // The uncut prices here are 10000 times the fourth power of the level
                         // being reached: 10000 x 1 for level 1 and 10000 x 256 = 2560000 for
                         // level 4.
                         r.chickenLevel = 3;
                         r.gold = 3000000;
                     },
                     2560000, Refusal::None,
                     [](MainSave& r) {
                         Paid(r, 2560000);
                         r.chickenLevel = 4;
                         r.chickenPrice = 59000;
                     }},
                    // The cuts leave the price a hair below the whole gold, which exactly pays it.
                    {"building 2 cuts 10%",
                     [](MainSave& r) {
                         r.building = 2;
                         r.gold = 9000;
                     },
                     9000, Refusal::None,
                     [](MainSave& r) {
                         Paid(r, 9000);
                         r.chickenLevel = 1;
                         r.chickenPrice = 28000;
                     }},
                    {"building 2 and chef 15 cut 15%",
                     [](MainSave& r) {
                         r.building = 2;
                         r.chefLevel = 15;
                         // The building alone takes 1000 off, as in the case above, and the chef
                         // brings the cut to 1500: 10000 - 1500 = 8500.
                         r.gold = 8500;
                     },
                     8500, Refusal::None,
                     [](MainSave& r) {
                         Paid(r, 8500);
                         r.chickenLevel = 1;
                         r.chickenPrice = 28000;
                     }},
                    {"at the top (55 of 55) nothing is sold, whatever the gold",
                     [](MainSave& r) {
                         r.chickenLevel = 55;
                         r.gold = 1e15;
                     },
                     0, Refusal::AtTheTop},
                });
}

TEST(FryingLevelCommandTest, RaisesThePlayersFryingForItsPrice) {
    ExpectCases(FryingLevelCommand(), {
                                          {"level 1 to 2", [](MainSave&) {}, 20000, Refusal::None,
                                           [](MainSave& r) {
                                               Paid(r, 20000);
                                               r.chickenMakeLevel = 2;
                                           }},
                                          {"level 2 with exactly its price",
                                           [](MainSave& r) {
                                               // The price goes by the level being left. The three
                                               // in this test are 10000 times 2, 17 and 257, one
                                               // more than the fourth powers of 1, 2 and 4.
                                               r.chickenMakeLevel = 2;
                                               r.gold = 170000;
                                           },
                                           170000, Refusal::None,
                                           [](MainSave& r) {
                                               Paid(r, 170000);
                                               r.chickenMakeLevel = 3;
                                           }},
                                          {"a gold piece short",
                                           [](MainSave& r) {
                                               r.chickenMakeLevel = 4;
                                               r.gold = 2569999;
                                           },
                                           2570000, Refusal::NotEnoughGold},
                                      });
}

TEST(EmployeeCommandsTest, RecruitTrainAndDismiss) {
    ExpectCases(RecruitCommand(), {
                                      {"the first recruit", [](MainSave&) {}, 20000, Refusal::None,
                                       [](MainSave& r) {
                                           Paid(r, 20000);
                                           r.employeeCount = 1;
                                       }},
                                      {"chef 35 lowers the first recruit to 15300",
                                       [](MainSave& r) { r.chefLevel = 35; }, 15300, Refusal::None,
                                       [](MainSave& r) {
                                           // 20000 less 23.5% is 15300; the chef popup shows the
                                           // same -23.5% at level 35.
                                           Paid(r, 15300);
                                           r.employeeCount = 1;
                                       }},
                                      {"the fourth recruit with too little gold",
                                       [](MainSave& r) {
                                           // The price follows the number already employed: with
                                           // three it is 10240000, against 20000 with none.
                                           r.employeeCount = 3;
                                           r.gold = 10239999;
                                       },
                                       10240000, Refusal::NotEnoughGold},
                                  });
    ExpectCases(TrainingCommand(), {
                                       {"level 1 to 2", [](MainSave&) {}, 20000, Refusal::None,
                                        [](MainSave& r) {
                                            Paid(r, 20000);
                                            r.employeeLevel = 2;
                                        }},
                                       {"level 5 with too little gold",
                                        [](MainSave& r) {
                                            // 31260000 is 10000 x (5^5 + 1), and level 1 fits the
                                            // same pattern with 10000 x 2.
                                            r.employeeLevel = 5;
                                            r.gold = 31259999;
                                        },
                                        31260000, Refusal::NotEnoughGold},
                                   });
    // Dismissal is free and pays nothing back: only the head count falls. Refusing it when nobody
    // is employed keeps the count from dropping below zero.
    ExpectCases(FireCommand(), {
                                   {"one of two", [](MainSave& r) { r.employeeCount = 2; }, 0, Refusal::None,
                                    [](MainSave& r) { r.employeeCount = 1; }},
                                   {"nobody to dismiss", [](MainSave&) {}, 0, Refusal::NoEmployee},
                               });
}

TEST(ChefCommandsTest, LevelsWithinAClassAndPromotionsAtItsTop) {
    // Level 9 is refused as NotThisWay although a new record's 100000 gold would not pay the
    // 384434 quoted, so the class is checked before the money. A class is ten levels long, with
    // tops such as 9, 19 and 69, and only a promotion leads on from there.
    ExpectCases(ChefLevelCommand(), {
                                        {"a new chef", [](MainSave&) {}, 10000, Refusal::None,
                                         [](MainSave& r) {
                                             Paid(r, 10000);
                                             r.chefLevel = 1;
                                         }},
                                        {"exactly the price of level 5",
                                         [](MainSave& r) {
                                             r.chefLevel = 5;
                                             // The price is 10000 x 1.5^level, rounded to whole
                                             // gold: 1.5^5 = 7.59375 gives 75937.5, charged as
                                             // 75938. Rounding down would show here as a gold
                                             // piece too little.
                                             r.gold = 75938;
                                         },
                                         75938, Refusal::None,
                                         [](MainSave& r) {
                                             Paid(r, 75938);
                                             r.chefLevel = 6;
                                         }},
                                        {"the top of class 0 is left by the promotion",
                                         [](MainSave& r) { r.chefLevel = 9; }, 384434, Refusal::NotThisWay},
                                        {"the top level",
                                         [](MainSave& r) {
                                             r.chefLevel = 70;
                                             r.gold = 1e30;
                                         },
                                         0, Refusal::AtTheTop},
                                    });

    // The promotion's chance is met by a draw of the game's; the price goes either way.
    struct Drawn {
        // Holding the draw here gives the promotion the same Check and Apply arguments as the
        // other commands, so the same kind of case can test it. The draw is part of the case,
        // which fixes the outcome.
        float draw;
        // Takes no draw, so the price and the refusal cannot depend on luck.
        Verdict Check(const MainSave& r, const BalanceTables& t) const {
            return PromotionCommand().Check(r, t);
        }
        Verdict Apply(MainSave& r, const BalanceTables& t) const {
            return PromotionCommand().Apply(r, t, draw);
        }
    };
    // Three times the price of level 69 (1.5^69 x 10000, to the whole gold).
    constexpr double kPromotionAt69 = 3.0 * 14135034565535012.0;
    // At about 4.24e16 doubles lie 8 apart, so three times the level price is itself rounded to
    // the nearest double. Whole-gold exactness cannot be expected at this size.
    ExpectCases<Drawn>({
        {Drawn{99.9f}, CommandCase{"class 0 to 1 is certain",
                                   [](MainSave& r) {
                                       r.chefLevel = 9;
                                       // The level price is rounded before it is tripled:
                                       // 384433.59 becomes 384434, and 3 x 384434 = 1153302, where
                                       // tripling first would give 1153301. A draw as high as 99.9
                                       // still wins, since the chance is 100%.
                                       r.gold = 2000000;
                                   },
                                   1153302, Refusal::None,
                                   [](MainSave& r) {
                                       Paid(r, 1153302);
                                       r.chefLevel = 10;
                                   }}},
        {Drawn{14.9f}, CommandCase{"class 6 to 7 succeeds on a draw under 15",
                                   [](MainSave& r) {
                                       // The chance is 15 and the draw must lie below it: 14.9
                                       // wins, while 15.0 in the next case does not. The 1e17 gold
                                       // covers the price, so money plays no part in either.
                                       r.chefLevel = 69;
                                       r.gold = 1e17;
                                   },
                                   kPromotionAt69, Refusal::None,
                                   [](MainSave& r) {
                                       Paid(r, kPromotionAt69);
                                       r.chefLevel = 70;
                                   }}},
        {Drawn{15.0f},
         CommandCase{"and fails on 15, the gold gone all the same",
                     [](MainSave& r) {
                         r.chefLevel = 69;
                         r.gold = 1e17;
                     },
                     kPromotionAt69, Refusal::None, [](MainSave& r) { Paid(r, kPromotionAt69); }}},
        {Drawn{0.0f}, CommandCase{"within a class the chef is raised, not promoted",
                                  [](MainSave& r) {
                                      // Level 8 is inside class 0, whose top is 9. With the best
                                      // draw and ample gold, the level is the only ground left for
                                      // refusing. The price quoted is 3 x 256289.
                                      r.chefLevel = 8;
                                      r.gold = 1e30;
                                  },
                                  768867, Refusal::NotThisWay}},
        {Drawn{0.0f}, CommandCase{"too little gold",
                                  [](MainSave& r) {
                                      r.chefLevel = 9;
                                      r.gold = 1153301;
                                  },
                                  1153302, Refusal::NotEnoughGold}},
        {Drawn{0.0f}, CommandCase{"a level beyond the promotions (a damaged record)",
                                  [](MainSave& r) {
                                      // A maximum of 100 takes the record's own limit out of the
                                      // way, and 79 is placed like the top of a class. The refusal
                                      // must then come from there being no promotion that far up.
                                      r.chefMaxLevel = 100;
                                      r.chefLevel = 79;
                                      r.gold = 1e30;
                                  },
                                  0, Refusal::AtTheTop}},
    });
    ExpectCases(CrystalPromotionCommand(), {
                                               {"class 0 for 1 crystal",
                                                [](MainSave& r) {
                                                    r.chefLevel = 9;
                                                    r.crystal = 1;
                                                },
                                                1, Refusal::None,
                                                [](MainSave& r) {
                                                    // Crystals take the place of both the gold and the
                                                    // draw: no luck is involved, and gold and cost
                                                    // totals stay as they were.
                                                    r.crystal = 0;
                                                    r.chefLevel = 10;
                                                }},
                                               {"not within a class",
                                                [](MainSave& r) {
                                                    // Level 10 belongs to class 1, so its 5 crystals are
                                                    // quoted although the promotion opens only at level
                                                    // 19.
                                                    r.chefLevel = 10;
                                                    r.crystal = 1000;
                                                },
                                                5, Refusal::NotThisWay},
                                               {"class 6 for 150 crystals with 149",
                                                [](MainSave& r) {
                                                    r.chefLevel = 69;
                                                    r.crystal = 149;
                                                },
                                                150, Refusal::NotEnoughCrystals},
                                               {"at the top level",
                                                [](MainSave& r) {
                                                    r.chefLevel = 70;
                                                    r.crystal = 1000;
                                                },
                                                0, Refusal::AtTheTop},
                                           });
}

TEST(BuildingCommandTest, RaisesTheBuildingForItsLevelsPriceUpToTheTop) {
    ExpectCases(BuildingCommand(),
                {
                    {"a new shop", [](MainSave& r) { r.gold = 100000000; }, 100000000, Refusal::None,
                     [](MainSave& r) {
                         Paid(r, 100000000);
                         r.building = 1;
                     }},
                    {"level 3 a gold piece short",
                     [](MainSave& r) {
                         r.building = 3;
                         // Whole numbers of this size are exact in a double, which holds them up
                         // to 2^53, about 9e15, so this really is one gold below the price.
                         r.gold = 2499999999999;
                     },
                     2500000000000, Refusal::NotEnoughGold},
                    {"the top level",
                     [](MainSave& r) {
                         r.building = 4;
                         r.gold = 1e30;
                     },
                     0, Refusal::AtTheTop},
                    {"beyond the record's top",
                     [](MainSave& r) {
                         // The record's buildingMax is a limit of its own: level 1 is the top
                         // here, though the tables go on to 4.
                         r.buildingMax = 1;
                         r.building = 1;
                         r.gold = 1e30;
                     },
                     0, Refusal::AtTheTop},
                });
    // Tables with two levels have one step, so level 1 is their top whatever the record says.
    BalanceTables shorter = BalanceTables::Current();
    // This shortens a copy, so the tables that Current() hands to other tests keep their levels.
    // Levels 0 and 1 remain.
    shorter.buildingLevels.resize(2);
    ExpectCases(BuildingCommand(),
                {{"the tables' top",
                  [](MainSave& r) {
                      r.building = 1;
                      r.gold = 1e30;
                  },
                  0, Refusal::AtTheTop}},
                shorter);
}

}  // namespace
}  // namespace fry
