#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace fry {

// The quest progress counters, in the order of their slots in the record's questProgress;
// the quest chain's table (ChickenQuestReward.csv) names them by these names.
#define FRYSHOP_QUEST_COUNTERS(X) \
    X(SetName)                    \
    X(BuyRawChickenCount)         \
    X(SellingChickenCount)        \
    X(FryingChickenCount)         \
    X(TotalRevenue)               \
    X(EarningLike)                \
    X(MarketingCount)             \
    X(FinancialTab)               \
    X(ChangeOil)                  \
    X(EmployeeCount)              \
    X(ResearchLevel)              \
    X(EmployeeLevel)              \
    X(PlayerLevel)                \
    X(EndOfMonth)

#define FRYSHOP_QUEST_COUNTER_VALUE(name) name,
#define FRYSHOP_QUEST_COUNTER_NAME(name) #name,

// Each value is a slot of the record's questProgress.
enum class QuestIndexEnum : std::int32_t { FRYSHOP_QUEST_COUNTERS(FRYSHOP_QUEST_COUNTER_VALUE) };

// The counters' names, by slot.
inline constexpr std::array kQuestCounterNames = {FRYSHOP_QUEST_COUNTERS(FRYSHOP_QUEST_COUNTER_NAME)};
inline constexpr std::size_t kQuestCounterCount = kQuestCounterNames.size();

#undef FRYSHOP_QUEST_COUNTER_VALUE
#undef FRYSHOP_QUEST_COUNTER_NAME

// The counter of that name; none when no counter has it.
constexpr std::optional<QuestIndexEnum> QuestCounterNamed(std::string_view name) {
    for (std::size_t i = 0; i < kQuestCounterCount; ++i) {
        if (name == kQuestCounterNames[i]) {
            return static_cast<QuestIndexEnum>(i);
        }
    }
    return std::nullopt;
}

}  // namespace fry
