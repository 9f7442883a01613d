#pragma once

#include <vector>

#include "engine/Action.h"
#include "engine/Component.h"
#include "quests/QuestCondition.h"

namespace fry {

// The chain of 49 quests the game leads the player through, one at a time: each asks that
// one progress counter of the record reach a number. Decides whether the current quest is
// cleared and grants its reward from the quest reward table. Lives for the whole run; a
// copy brought by a later scene removes itself. The record must be loaded before it wakes.
class QuestManager : public Component {
  public:
    static inline QuestManager* instance = nullptr;
    // Logged when the chain's length does not match the record's last quest number.
    static constexpr const char* kCountMismatch = "퀘스트의 개수가 맞지 않습니다!";

    // The conditions, in quest order.
    std::vector<QuestCondition> questClearFunctionList;

    // Takes the reward of the current quest when it is cleared, moves on to the next one,
    // plays the reward cue and saves; then runs `rewardAfterAction` when it is live.
    void GetReward(Action rewardAfterAction = {});
    // Grants the reward of row `questIndex` of the reward table. A cell that cannot be read
    // grants nothing (logged).
    void ExecuteReward(int questIndex);
    bool IsQuestCleared(int questIndex) const;
    // The counter has reached the count. A counter the record does not hold is not reached.
    bool IsQuestCleared(const QuestCondition& condition) const;
    // Throws std::out_of_range for a number outside the chain (see HasQuest).
    const QuestCondition& GetCondition(int questIndex) const;
    // Whether the chain has a quest of that number (a damaged record may point past it).
    bool HasQuest(int questIndex) const;
    // Appends the chain's conditions (the balance tables' quest chain, beside the rewards),
    // then checks its length against the record.
    void InitQuests();

    void Awake() override;
    void OnDestroy() override;

    static void ResetStatics();
};

}  // namespace fry
