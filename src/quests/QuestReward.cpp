/*
 * Turns a quest's cell in the reward table into a letter and an amount, and brings amounts into
 * 32-bit range. OfQuest finds the row and its "Reward" cell, then hands the cell to Parse. Each
 * step that finds nothing logs its own error and returns an empty optional, so callers need not
 * log the lookup again.
 */
#include "quests/QuestReward.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/NumberText.h"
#include "engine/Log.h"
#include "state/SaveManager.h"

namespace fry {

std::optional<QuestReward> QuestReward::Parse(const CSVValue& cell) {
    // A cell that holds only digits was read as a number; its first digit is then taken
    // as the letter, like any other text.
    std::string text;
    if (const auto* s = std::get_if<std::string>(&cell)) {
        text = *s;
    } else if (const auto* i = std::get_if<std::int32_t>(&cell)) {
        // The number 100 becomes the text "100", which gives the letter '1' and leaves "00" to be
        // read as the amount.
        text = std::to_string(*i);
    } else {
        text = NumberText::FormatGeneral(std::get<float>(cell), 7);
    }
    // front() and substr(1) below need at least one character.
    if (text.empty()) {
        return std::nullopt;
    }
    QuestReward reward;
    reward.letter = text.front();
    // For a lone letter, substr(1) is still valid and gives empty text. An unreadable amount does
    // not make Parse fail: the reward comes back with its letter and an empty amount, which
    // callers must test before use.
    reward.amount =
        NumberText::ParseDouble(std::string_view(text).substr(1),
                                NumberText::FloatSyntax{.thousands = NumberText::Thousands::Anywhere});
    return reward;
}

std::optional<QuestReward> QuestReward::OfQuest(int questIndex) {
    const SaveManager* save = SaveManager::singletone;
    if (save == nullptr) {
        Log::Error("Quest " + std::to_string(questIndex) + " has no reward: the reward table is not loaded");
        return std::nullopt;
    }
    const auto& table = save->questRewardTable;
    if (questIndex < 0 || static_cast<std::size_t>(questIndex) >= table.size()) {
        Log::Error("Quest " + std::to_string(questIndex) + " has no row in the reward table (" +
                   std::to_string(table.size()) + " rows)");
        return std::nullopt;
    }
    const auto& row = table[static_cast<std::size_t>(questIndex)];
    const auto cell = row.find("Reward");
    if (cell == row.end()) {
        Log::Error("Quest " + std::to_string(questIndex) + " has no \"Reward\" cell in the reward table");
        return std::nullopt;
    }
    auto reward = Parse(cell->second);
    if (!reward) {
        Log::Error("Quest " + std::to_string(questIndex) + " has an empty reward cell");
    }
    return reward;
}

int QuestReward::WholeAmount(double amount) {
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(amount)) {
        return 0;
    }
    // The clamp comes before the cast because converting a double outside int's range is
    // undefined; NaN would pass through the clamp, hence the test above. 3e9 gives 2147483647, and
    // -2.7 gives -2.
    return static_cast<int>(std::trunc(std::clamp(amount, kMin, kMax)));
}

}  // namespace fry
