#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/BalanceTableDeclaration.h"
#include "state/QuestIndexEnum.h"

namespace fry {

// The coefficients of the price formulas: each is a member of BalanceTables and a named row
// of Economy.csv, with the range its value lies in. The ranges keep every price finite for
// any level a record can hold (a level is a 32-bit number) and the recipe's price within
// the record's 32 bits.
#define FRYSHOP_ECONOMY_ROWS(X)                                          \
    X(RecipePriceScale, recipePriceScale, 0.0, 1e6)                      \
    X(RecipePriceStep, recipePriceStep, 1.0, 1e6)                        \
    X(ResearchPriceBase, researchPriceBase, 0.0, 1e12)                   \
    X(ResearchPriceExponent, researchPriceExponent, 0.0, 10.0)           \
    X(FryingLevelPriceBase, fryingLevelPriceBase, 0.0, 1e12)             \
    X(FryingLevelPriceExponent, fryingLevelPriceExponent, 0.0, 10.0)     \
    X(FryingLevelPriceFloor, fryingLevelPriceFloor, 0.0, 1e12)           \
    X(RecruitPriceBase, recruitPriceBase, 0.0, 1e12)                     \
    X(RecruitPriceExponent, recruitPriceExponent, 0.0, 10.0)             \
    X(EmployeeLevelPriceBase, employeeLevelPriceBase, 0.0, 1e12)         \
    X(EmployeeLevelPriceExponent, employeeLevelPriceExponent, 0.0, 10.0) \
    X(EmployeeLevelPriceFloor, employeeLevelPriceFloor, 0.0, 1e12)       \
    X(SalaryPerEmployee, salaryPerEmployee, 0.0, 1e12)                   \
    X(SalaryExponent, salaryExponent, 0.0, 10.0)                         \
    X(ChefLevelPriceBase, chefLevelPriceBase, 0.0, 1e12)                 \
    X(ChefLevelPriceGrowth, chefLevelPriceGrowth, 0.0, 10.0)             \
    X(ChefPromotionGoldFactor, chefPromotionGoldFactor, 0.0, 1000.0)

#define FRYSHOP_ECONOMY_MEMBER(row, member, least, most) double member = 0.0;

// The chef's effects, the rows of ChefEffects.csv, in percent: like-event chance, sale
// bonus, change of the employees' costs, change of the research price; each with the range
// its effect lies in at every level. The cuts stop short of making a price or a salary
// negative together with the building's.
#define FRYSHOP_CHEF_EFFECT_ROWS(X) \
    X(LikeEventChance, 0.0, 100.0)  \
    X(SaleBonus, 0.0, 1000.0)       \
    X(EmployeeCost, -100.0, 1000.0) \
    X(ResearchPrice, -50.0, 1000.0)

// The building's effects, columns of BuildingLevels.csv, in percent: sale bonus, like
// bonus, change of the research price, change of the marketing price; each with its range.
#define FRYSHOP_BUILDING_EFFECT_COLUMNS(X) \
    X(SaleBonus, 0.0, 1000.0)              \
    X(LikeBonus, 0.0, 1000.0)              \
    X(ResearchPrice, -50.0, 1000.0)        \
    X(MarketingPrice, -90.0, 1000.0)

// The buffs, rows of Buffs.csv, in the order of the record's buff counters (buffLeftDays):
// each with its icon, and its rank in the order the simulator's bot buys them, the order they
// pay (sale price, like points, frying, the employees' frying).
#define FRYSHOP_BUFF_ROWS(X)                    \
    X(Frying, "Icons/buff_frying", 2)           \
    X(EmployeeFrying, "Icons/buff_employee", 3) \
    X(Like, "Icons/buff_like", 1)               \
    X(Price, "Icons/buff_price", 0)

#define FRYSHOP_BALANCE_NAME(name, ...) #name,
#define FRYSHOP_BUFF_ICON(name, icon, botRank) icon,
#define FRYSHOP_BUFF_BOT_RANK(name, icon, botRank) botRank,

// The shop's balance: every price, effect and coefficient of the economy, read from the
// tables of the content (csvSheet/): the tax bands, the price formulas' coefficients, the
// chef's effects and promotions, the building's levels, the buffs, the exchange and
// marketing offers, and the quest chain. Every table is checked as a whole when it is read;
// a value that is missing or cannot be used is a CSVTableError naming the file, the line
// and the column, never a default. Money amounts are doubles and effect percentages
// single-precision floats, as the rules compute with them.
class BalanceTables {
  public:
    // The tables, one declaration each, in the order they are read and hashed: the file, the
    // reader, the key, the columns with their ranges and the rows each must hold.
    static const std::vector<BalanceTableDeclaration>& Declarations();
    // The declaration of the table of that file name (without ".csv"); null when none.
    static const BalanceTableDeclaration* Declaration(std::string_view file);

    // One slice of the taxable income: the next `width` gold are taxed at `rate`.
    struct TaxBand {
        double width = 0.0;
        double rate = 0.0;
    };
    std::vector<TaxBand> taxBands;
    // The rate of the income beyond every band.
    double taxRest = 0.0;

    // Coefficients of the price formulas (Economy.csv, one named row each).
    FRYSHOP_ECONOMY_ROWS(FRYSHOP_ECONOMY_MEMBER)

    // The chef's effects, by row: like-event chance, sale bonus, employee cost change,
    // research price change (percent). A row's effect is perLevel x (level within the
    // class) + byClass[class].
    static constexpr std::array kChefEffectNames = {FRYSHOP_CHEF_EFFECT_ROWS(FRYSHOP_BALANCE_NAME)};
    static constexpr int kChefEffectRows = static_cast<int>(kChefEffectNames.size());
    // Levels per class: the level within the class runs from 0 to kChefLevelsPerClass - 1.
    static constexpr int kChefLevelsPerClass = 10;
    std::array<float, kChefEffectRows> chefPerLevel{};
    std::array<std::vector<float>, kChefEffectRows> chefByClass;

    // The promotion from each class but the top one to the next.
    struct ChefPromotion {
        // Chance of success for gold, percent.
        float chance = 0.0f;
        std::int32_t crystals = 0;
    };
    std::vector<ChefPromotion> chefPromotions;

    // The building's effects, by row: sale bonus, like bonus, research price change,
    // marketing price change (percent).
    static constexpr std::array kBuildingEffectNames = {
        FRYSHOP_BUILDING_EFFECT_COLUMNS(FRYSHOP_BALANCE_NAME)};
    static constexpr int kBuildingEffectRows = static_cast<int>(kBuildingEffectNames.size());
    struct BuildingLevel {
        std::array<float, kBuildingEffectRows> effects{};
        // Gold to go from this level to the next; 0 at the top level, which has none.
        double upgradePrice = 0.0;
    };
    // Levels 0 to the top, in order.
    std::vector<BuildingLevel> buildingLevels;

    // The buffs, in the order of the record's buff counters.
    static constexpr std::array kBuffNames = {FRYSHOP_BUFF_ROWS(FRYSHOP_BALANCE_NAME)};
    static constexpr std::array kBuffIcons = {FRYSHOP_BUFF_ROWS(FRYSHOP_BUFF_ICON)};
    static constexpr std::array kBuffBotRanks = {FRYSHOP_BUFF_ROWS(FRYSHOP_BUFF_BOT_RANK)};
    struct Buff {
        std::int32_t crystals = 0;
        std::int32_t days = 0;
    };
    std::array<Buff, kBuffNames.size()> buffs{};

    // The offers of the exchange and marketing tabs (one to kMaxOffers each).
    static constexpr std::size_t kMaxOffers = 3;
    struct ExchangeOffer {
        std::int32_t crystals = 0;
        float multiplier = 0.0f;
    };
    std::vector<ExchangeOffer> exchangeOffers;
    struct MarketingOffer {
        std::int32_t gold = 0;
        std::int32_t like = 0;
    };
    std::vector<MarketingOffer> marketingOffers;

    // The quest chain, in quest order: the counter each quest tests and the number it must reach.
    struct QuestStep {
        QuestIndexEnum counter = QuestIndexEnum::SetName;
        double count = 0.0;
    };
    std::vector<QuestStep> questChain;

    // The folder the tables came from.
    std::string dir;
    // 16 hexadecimal digits of the SHA-256 of the tables' cells (headers, values and
    // comments, not the line endings): two table sets with the same hash hold the same balance.
    std::string contentHash;

    // The tables of the folder `dir`. Throws CSVTableError naming the file, the line and
    // the column of the first fault (BalanceSheets::Read(dir).Tables()).
    static BalanceTables Load(const std::string& dir);
    // The tables of the game's tables folder (Resources::TablesDir), read at the first use
    // and again when the folder changes. Main thread only. Throws like Load.
    static const BalanceTables& Current();
    // Plays with `tables` (a set changed in memory, BalanceSheets::Tables) instead of the
    // tables folder's from now on; nullopt goes back to the folder's. The quest popup's
    // reward letters and amounts are still the folder's (SaveManager::questRewardTable).
    // Main thread only.
    static void Override(std::optional<BalanceTables> tables);
};

}  // namespace fry
