#pragma once

#include <cstdint>

namespace fry {

// The quest progress counters: each value is a slot of the record's questProgress.
enum class QuestIndexEnum : std::int32_t {
    SetName = 0,
    BuyRawChickenCount = 1,
    SellingChickenCount = 2,
    FryingChickenCount = 3,
    TotalRevenue = 4,
    EarningLike = 5,
    MarketingCount = 6,
    FinancialTab = 7,
    ChangeOil = 8,
    EmployeeCount = 9,
    ResearchLevel = 10,
    EmployeeLevel = 11,
    PlayerLevel = 12,
    EndOfMonth = 13,
};

}  // namespace fry
