#pragma once

#include <optional>
#include <string>

#include "core/CSVValue.h"

namespace fry {

// A quest's reward as the reward table writes it: one kind letter followed at once by a
// decimal amount ("d100": 100 crystals). The letters: d crystals, m money, f frying buff,
// e employee buff, l like buff, p price buff; any other letter grants nothing.
class QuestReward {
  public:
    char letter = '\0';
    // Empty when the text after the letter is not a number.
    std::optional<double> amount;

    // The reward of one cell; empty for an empty cell.
    static std::optional<QuestReward> Parse(const CSVValue& cell);
    // The reward of a quest, from the "Reward" column of its row in the save manager's
    // reward table. Empty (and logged) when there is no table, no such row or no cell.
    static std::optional<QuestReward> OfQuest(int questIndex);

    // The amount cut toward zero to a whole number, kept within 32 bits so that a huge
    // amount grants the most a 32-bit amount can hold instead of wrapping around.
    static int WholeAmount(double amount);
};

}  // namespace fry
