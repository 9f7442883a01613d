/*
 * Holds the quest chain built from the balance tables and pays out the current quest's reward.
 * Awake makes one object the lasting instance and fills the list; the IsQuestCleared overloads
 * compare the saved progress with a quest's goal. GetReward ties it together: it checks the
 * current quest, grants through ExecuteReward, moves the saved index on, saves, and then calls
 * back.
 */
#include "quests/QuestManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "audio/EffectSoundManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "quests/QuestReward.h"
#include "state/BalanceTables.h"
#include "state/SaveManager.h"
#include "ui/RewardEffects.h"
#include "ui/UiManager.h"

namespace fry {
namespace {

// The buff entry that a reward letter adds days to, or -1.
int BuffSlot(char letter) {
    switch (letter) {
        case 'f':
            return 0;
        case 'e':
            return 1;
        case 'l':
            return 2;
        case 'p':
            return 3;
        default:
            return -1;
    }
}

}  // namespace

void QuestManager::Awake() {
    Runtime::RegisterStaticReset(&QuestManager::ResetStatics);
    if (instance != nullptr && instance != this) {
        gameObject()->runtime().Destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->runtime().DontDestroyOnLoad(gameObject());
    // InitQuests appends, so the list has to be empty before it runs.
    questClearFunctionList.clear();
    InitQuests();
}

void QuestManager::OnDestroy() {
    // A duplicate that Awake destroyed also ends up here and must not clear the pointer to the
    // real instance.
    if (instance == this) {
        instance = nullptr;
    }
}

void QuestManager::ResetStatics() {
    instance = nullptr;
}

void QuestManager::InitQuests() {
    for (const BalanceTables::QuestStep& step : BalanceTables::Current().questChain) {
        questClearFunctionList.emplace_back(step.counter, step.count);
    }
    const int questMaxIndex = SaveManager::PlayerData().questMaxIndex;
    // The last index is one less than the length: 9 goes with 10 quests. The sum is done in long
    // long so that the largest int cannot overflow. A mismatch is logged and play goes on, with
    // HasQuest guarding by the real length.
    if (static_cast<long long>(questClearFunctionList.size()) != static_cast<long long>(questMaxIndex) + 1) {
        Log::Error(kCountMismatch);
    }
}

bool QuestManager::HasQuest(int questIndex) const {
    return questIndex >= 0 && static_cast<std::size_t>(questIndex) < questClearFunctionList.size();
}

const QuestCondition& QuestManager::GetCondition(int questIndex) const {
    if (!HasQuest(questIndex)) {
        throw std::out_of_range("there is no quest " + std::to_string(questIndex) + " in a chain of " +
                                std::to_string(questClearFunctionList.size()));
    }
    return questClearFunctionList[static_cast<std::size_t>(questIndex)];
}

bool QuestManager::IsQuestCleared(int questIndex) const {
    // HasQuest comes first, so an index outside the chain reads as not cleared instead of making
    // GetCondition throw.
    return HasQuest(questIndex) && IsQuestCleared(GetCondition(questIndex));
}

bool QuestManager::IsQuestCleared(const QuestCondition& condition) const {
    const auto& progress = SaveManager::PlayerData().questProgress;
    const auto slot = static_cast<std::size_t>(condition.index);
    // A negative counter index turns into a huge slot in the cast and fails the size test.
    // Reaching the goal exactly is enough: 10 of 10 is cleared.
    return slot < progress.size() && progress[slot] >= condition.count;
}

void QuestManager::GetReward(Action rewardAfterAction) {
    MainSave& record = SaveManager::PlayerData();
    const int q = record.questIndex;
    // On this early return nothing is saved and the callback does not run.
    if (q > record.questMaxIndex || !IsQuestCleared(q)) {
        return;
    }
    ExecuteReward(q);
    // The index moves on even if ExecuteReward granted nothing, so an unreadable reward does not
    // block the chain. Saving comes after both the grant and this step, so the record is not saved
    // here with one and not the other.
    record.questIndex = q + 1;
    if (EffectSoundManager::instance != nullptr) {
        EffectSoundManager::instance->PurchaseChickenSound();
    }
    SaveManager::SaveData();
    rewardAfterAction.Invoke();
}

void QuestManager::ExecuteReward(int questIndex) {
    const auto reward = QuestReward::OfQuest(questIndex);
    if (!reward) {
        return;
    }
    const int buff = BuffSlot(reward->letter);
    // Letters that are neither crystals, money nor a buff leave quietly, before the missing amount
    // below could be logged as an error.
    if (reward->letter != 'd' && reward->letter != 'm' && buff < 0) {
        return;
    }
    if (!reward->amount) {
        Log::Error("The reward of quest " + std::to_string(questIndex) +
                   " has no readable amount; nothing is granted");
        return;
    }
    const int amount = QuestReward::WholeAmount(*reward->amount);
    MainSave& record = SaveManager::PlayerData();
    if (reward->letter == 'd') {
        record.AddCrystal(amount);
        RewardEffects::Won(RewardEffects::Figure::Crystal);
        return;
    }
    if (reward->letter == 'm') {
        // A money reward is a gift, not revenue: no accounting and no delta effect.
        record.AddGoldWithoutAccounting(amount);
        RewardEffects::Won(RewardEffects::Figure::Gold);
        return;
    }
    if (static_cast<std::size_t>(buff) >= record.buffLeftDays.size()) {
        Log::Error("The record holds no buff " + std::to_string(buff) + "; the reward of quest " +
                   std::to_string(questIndex) + " grants nothing");
        return;
    }
    auto& days = record.buffLeftDays[static_cast<std::size_t>(buff)];
    // Days are added to what is left, so 3 left and a reward of 7 give 10. The sum is made in
    // double, where two ints cannot overflow, before WholeAmount turns it back.
    days = QuestReward::WholeAmount(static_cast<double>(days.Get()) + amount);
    if (UiManager::instance != nullptr) {
        UiManager::instance->UpdateBuffs();
    }
    RewardEffects::Won(RewardEffects::BuffFigure(buff));
}

}  // namespace fry
