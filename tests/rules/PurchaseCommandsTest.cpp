/*
 * Checks the four commands that spend crystals or gold: buffs, currency exchange, marketing and
 * raw chicken. Each case gives a starting record, the expected cost and refusal, and the changes a
 * purchase makes; ExpectCases runs Check and Apply and compares the whole record, so a field
 * changed without being listed fails the case. A refused purchase must leave the record as it was.
 */
#include <gtest/gtest.h>

#include <limits>

#include "CommandCases.h"
#include "rules/BuffCommand.h"
#include "rules/ExchangeCommand.h"
#include "rules/MarketingCommand.h"
#include "rules/RawChickenCommand.h"
#include "state/QuestIndexEnum.h"

namespace fry {
namespace {

using testing::CommandCase;
using testing::ExpectCases;

// Sets the counter to a total rather than adding to it, which is enough because the cases start
// from a new record.
void Counted(MainSave& r, QuestIndexEnum counter, double value) {
    r.questProgress[static_cast<std::size_t>(counter)] = value;
}

// The command type is spelled out because it cannot be deduced from a braced list.
TEST(BuffCommandTest, SellsABuffsDaysForItsCrystals) {
    ExpectCases<BuffCommand>({
        {BuffCommand(0), CommandCase{"the frying buff with exactly 5 crystals",
                                     [](MainSave& r) { r.crystal = 5; }, 5, Refusal::None,
                                     [](MainSave& r) {
                                         // Having exactly the price is enough: 5 less 5 leaves 0,
                                         // and the buff gains 7 days.
                                         r.crystal = 0;
                                         r.buffLeftDays[0] = 7;
                                     }}},
        {BuffCommand(3), CommandCase{"days add up",
                                     [](MainSave& r) {
                                         r.crystal = 20;
                                         r.buffLeftDays[3] = 7;
                                     },
                                     5, Refusal::None,
                                     [](MainSave& r) {
                                         r.crystal = 15;
                                         // The new days are added to those left, 7 and 7, so
                                         // buying early loses nothing.
                                         r.buffLeftDays[3] = 14;
                                     }}},
        {BuffCommand(1),
         CommandCase{"4 crystals", [](MainSave& r) { r.crystal = 4; }, 5, Refusal::NotEnoughCrystals}},
        {BuffCommand(4), CommandCase{"a buff the tables do not have", [](MainSave& r) { r.crystal = 100; }, 0,
                                     Refusal::NoSuchOffer}},
        {BuffCommand(2),
         CommandCase{"a buff the record has no counter for (a damaged record)",
                     [](MainSave& r) {
                         r.crystal = 100;
                         // Two counters, so index 2 is one past the end. The tables do know this
                         // buff, so the cost is still 5, unlike buff 4 with its cost of 0; the
                         // refusal keeps the crystals from being spent and the write from going
                         // out of range.
                         r.buffLeftDays = ObscuredArray<std::int32_t>(std::vector<std::int32_t>{0, 0});
                     },
                     5, Refusal::NoSuchOffer}},
    });
}

TEST(ExchangeCommandTest, PaysGoldByTheRecipeAndTheBestDayOutsideTheAccounts) {
    ExpectCases(ExchangeCommand({.crystals = 10, .multiplier = 1.0f}),
                {
                    {"a new shop sells at least ten chickens' worth", [](MainSave& r) { r.crystal = 10; }, 10,
                     Refusal::None,
                     [](MainSave& r) {
                         r.crystal = 0;
                         // The starting 100000 plus ten chickens at 16000 each. No daily or
                         // monthly figure is listed, so the exchange must not touch the accounts.
                         r.gold = 100000 + 160000;
                     }},
                    {"the best day of 25 sales",
                     [](MainSave& r) {
                         r.crystal = 12;
                         r.sellingChickenMaxCount = 25;
                     },
                     10, Refusal::None,
                     [](MainSave& r) {
                         r.crystal = 2;
                         // Above ten the best day counts in full: 25 times 16000 is 400000.
                         r.gold = 100000 + 400000;
                     }},
                    {"9 crystals", [](MainSave& r) { r.crystal = 9; }, 10, Refusal::NotEnoughCrystals},
                });
}

TEST(MarketingCommandTest, SellsLikePointsWithTheBuildingsCutJudgedOnTheBasePrice) {
    // Builds the expected change for a price. The inner lambda copies the price, since it runs
    // after this call has returned.
    const auto bought = [](double paid) {
        return [paid](MainSave& r) {
            r.gold = r.gold - paid;
            // A new record has no costs yet, so the day's and the month's totals both equal this
            // one payment.
            r.dailyCost = paid;
            r.monthlyCost = paid;
            r.likePoint = 110;
            Counted(r, QuestIndexEnum::MarketingCount, 1.0);
        };
    };
    ExpectCases(
        MarketingCommand({.gold = 100000, .like = 10}),
        {
            {"building 0 pays the base price", [](MainSave&) {}, 100000, Refusal::None, bought(100000)},
            {"building 3 cuts 20%", [](MainSave& r) { r.building = 3; }, 80000, Refusal::None, bought(80000)},
            {"building 4 cuts 30%", [](MainSave& r) { r.building = 4; }, 70000, Refusal::None, bought(70000)},
            {"the cut price would be paid, the base price is not there",
             [](MainSave& r) {
                 r.building = 4;
                 // 75000 covers the cut price of 70000 but not the base price of 100000, and the
                 // base price decides. The verdict still reports the cut price as the cost.
                 r.gold = 75000;
             },
             70000, Refusal::NotEnoughGold},
        });
}

TEST(RawChickenCommandTest, BuysFromOneToTheDaysLimit) {
    const auto bought = [](double count) {
        return [count](MainSave& r) {
            // 7000 is a new record's price for one chicken, so 14 cost 98000 of its 100000 gold.
            const double paid = count * 7000;
            r.gold = r.gold - paid;
            r.dailyCost = paid;
            r.monthlyCost = paid;
            r.rawChicken = count;
            Counted(r, QuestIndexEnum::BuyRawChickenCount, count);
            r.isChickenBuy = true;
        };
    };
    const auto nothing = [](MainSave&) {};
    // NaN compares false with everything, so a plain test for being above the limit would let it
    // through; it has to come out as a refusal.
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kEndless = std::numeric_limits<double>::infinity();
    // The limit is the larger of what the gold buys and the best day's sales. With a price of 0
    // the division by price gives no usable limit, so a new shop cannot take even one chicken for
    // free.
    ExpectCases<RawChickenCommand>({
        {RawChickenCommand(14),
         CommandCase{"14 of a new shop's 14.29", nothing, 98000, Refusal::None, bought(14)}},
        {RawChickenCommand(15),
         CommandCase{"15 is beyond what the money buys", nothing, 105000, Refusal::TooMany}},
        {RawChickenCommand(30), CommandCase{"the best day's 30 beyond the money",
                                            [](MainSave& r) {
                                                // The gold buys one chicken, but the best day of 30
                                                // raises the limit to 30. The purchase costs 210000
                                                // and leaves the gold at -203000, so this command
                                                // may put the shop in debt.
                                                r.gold = 7000;
                                                r.sellingChickenMaxCount = 30;
                                            },
                                            210000, Refusal::None, bought(30)}},
        {RawChickenCommand(0), CommandCase{"none", nothing, 0, Refusal::TooFew}},
        {RawChickenCommand(-3), CommandCase{"less than none", nothing, -21000, Refusal::TooFew}},
        {RawChickenCommand(kNaN), CommandCase{"not a number", nothing, kNaN, Refusal::TooMany}},
        {RawChickenCommand(kEndless), CommandCase{"endless", nothing, kEndless, Refusal::TooMany}},
        {RawChickenCommand(1), CommandCase{"a price of nothing buys no limit of its own",
                                           [](MainSave& r) { r.rawChickenPrice = 0; }, 0, Refusal::TooMany}},
    });
    // The limit is kept as a fraction, about 14.29, not rounded down; hence 14 passes and 15 does
    // not.
    EXPECT_NEAR(RawChickenCommand::Limit(testing::NewRecord()), 100000.0 / 7000.0, 1e-12);
}

}  // namespace
}  // namespace fry
