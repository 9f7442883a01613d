#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/QuestIndexEnum.h"

namespace fry {

// The shop's balance: every price, effect and coefficient of the economy, read from the
// tables of the content (csvSheet/): the tax bands, the price formulas' coefficients, the
// chef's effects and promotions, the building's levels, the buffs, the exchange and
// marketing offers, and the quest chain. Every table is checked as a whole when it is read;
// a value that is missing or cannot be used is a CSVTableError naming the file, the line
// and the column, never a default. Money amounts are doubles and effect percentages
// single-precision floats, as the rules compute with them.
class BalanceTables {
  public:
    // The tables read, by file name without ".csv", in the order they are hashed.
    static constexpr std::array<const char*, 9> kFiles = {
        "TaxBands", "Economy",        "ChefEffects",     "ChefClasses",       "BuildingLevels",
        "Buffs",    "ExchangeOffers", "MarketingOffers", "ChickenQuestReward"};

    // One slice of the taxable income: the next `width` gold are taxed at `rate`.
    struct TaxBand {
        double width = 0.0;
        double rate = 0.0;
    };
    std::vector<TaxBand> taxBands;
    // The rate of the income beyond every band.
    double taxRest = 0.0;

    // Coefficients of the price formulas (Economy.csv, one named row each).
    double recipePriceScale = 0.0;
    double recipePriceStep = 0.0;
    double researchPriceBase = 0.0;
    double researchPriceExponent = 0.0;
    double fryingLevelPriceBase = 0.0;
    double fryingLevelPriceExponent = 0.0;
    double fryingLevelPriceFloor = 0.0;
    double recruitPriceBase = 0.0;
    double recruitPriceExponent = 0.0;
    double employeeLevelPriceBase = 0.0;
    double employeeLevelPriceExponent = 0.0;
    double employeeLevelPriceFloor = 0.0;
    double salaryPerEmployee = 0.0;
    double salaryExponent = 0.0;
    double chefLevelPriceBase = 0.0;
    double chefLevelPriceGrowth = 0.0;
    double chefPromotionGoldFactor = 0.0;

    // The chef's effects, by row: like-event chance, sale bonus, employee cost change,
    // research price change (percent). A row's effect is perLevel x (level within the
    // class) + byClass[class].
    static constexpr int kChefEffectRows = 4;
    static constexpr std::array<const char*, kChefEffectRows> kChefEffectNames = {
        "LikeEventChance", "SaleBonus", "EmployeeCost", "ResearchPrice"};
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
    static constexpr int kBuildingEffectRows = 4;
    static constexpr std::array<const char*, kBuildingEffectRows> kBuildingEffectNames = {
        "SaleBonus", "LikeBonus", "ResearchPrice", "MarketingPrice"};
    struct BuildingLevel {
        std::array<float, kBuildingEffectRows> effects{};
        // Gold to go from this level to the next; 0 at the top level, which has none.
        double upgradePrice = 0.0;
    };
    // Levels 0 to the top, in order.
    std::vector<BuildingLevel> buildingLevels;

    // The buffs, in the order of the record's buff counters.
    static constexpr std::array<const char*, 4> kBuffNames = {"Frying", "EmployeeFrying", "Like", "Price"};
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
    // the column of the first fault.
    static BalanceTables Load(const std::string& dir);
    // The tables of the game's tables folder (Resources::TablesDir), read at the first use
    // and again when the folder changes. Main thread only. Throws like Load.
    static const BalanceTables& Current();
};

}  // namespace fry
