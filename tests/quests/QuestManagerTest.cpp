/*
 * Plays the quest chain against real managers on a fresh data folder: a test sets the record's
 * quest index and counters, then calls the quest manager and reads the change back from the
 * record, the sound log, the save file or the collected errors. GetReward is the full path, which
 * checks that the quest is cleared, grants, advances and saves, while ExecuteReward grants a given
 * quest's table cell without looking at the counter. Reward cells are a letter followed by a
 * number, and many tests replace one cell to reach an edge case. Later tests damage the record or
 * the table to pin down what is refused and what is reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "QuestFixture.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "quests/QuestReward.h"
#include "state/BalanceTables.h"
#include "ui/UiManager.h"

namespace fry::testing {
namespace {

using Q = QuestIndexEnum;

class QuestManagerTest : public QuestFixture {
  protected:
    // Makes the current quest cleared and takes its reward.
    void ClearAndTake(int quest) {
        // The index is set before the reward is taken because GetReward works on the record's
        // current quest, not on an argument.
        save().questIndex = quest;
        const QuestCondition& c = quests().GetCondition(quest);
        // The counter is raised to the goal but never lowered, since quests share counters: with
        // 1250 like points already earned, a goal of 800 leaves 1250 in place.
        progress(c.index) = std::max(progress(c.index).Get(), c.count);
        quests().GetReward();
    }
};

TEST_F(QuestManagerTest, TheChainHoldsTheFortyNineGoalsOfTheTablesInOrder) {
    // The manager's chain is the quest table's, one goal per quest of the record.
    const auto& table = BalanceTables::Current().questChain;
    ASSERT_EQ(quests().questClearFunctionList.size(), table.size());
    // questMaxIndex is the last valid index, not a count, so 49 goals go with a maximum of 48.
    ASSERT_EQ(table.size(), static_cast<std::size_t>(save().questMaxIndex) + 1);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const QuestCondition& c = quests().GetCondition(static_cast<int>(i));
        EXPECT_EQ(c.index, table[i].counter) << "quest " << i;
        EXPECT_EQ(c.count, table[i].count) << "quest " << i;
        EXPECT_GE(c.count, 1.0) << "quest " << i;
    }
    // A few known goals: the first, the oil quest, the largest like goal, the month's end, the last.
    const struct {
        int quest;
        Q counter;
        double count;
    } known[] = {{0, Q::SetName, 1},         {5, Q::TotalRevenue, 10000}, {27, Q::ChangeOil, 1},
                 {38, Q::EarningLike, 1250}, {47, Q::EndOfMonth, 1},      {48, Q::ResearchLevel, 6}};
    for (const auto& k : known) {
        EXPECT_EQ(quests().GetCondition(k.quest).index, k.counter) << "quest " << k.quest;
        EXPECT_EQ(quests().GetCondition(k.quest).count, k.count) << "quest " << k.quest;
    }
    EXPECT_TRUE(errors.empty());
    // A condition built without arguments carries -1, which no goal of the chain can have, as each
    // count was checked above to be at least 1.
    EXPECT_EQ(QuestCondition().count, -1.0);
}

TEST_F(QuestManagerTest, AChainThatDoesNotMatchTheRecordIsReportedOnceAndKept) {
    // A second manager removes itself and builds nothing.
    QuestManager* first = &quests();
    {
        Runtime::BuildScope scope(rt());
        rt().CreateObject("QuestManager")->AddComponent<QuestManager>();
    }
    // The managers are counted after a step, so that the removal of the second one has taken
    // effect.
    h.Step();
    EXPECT_EQ(QuestManager::instance, first);
    int managers = 0;
    rt().ForEachObject(false, [&](GameObject* o) {
        managers += o->GetComponent<QuestManager>() != nullptr ? 1 : 0;
        return false;
    });
    EXPECT_EQ(managers, 1);
    EXPECT_TRUE(errors.empty());

    // A record that ends its chain elsewhere gets the warning, and the chain stays as built.
    save().questMaxIndex = 50;
    // The list is emptied first, so the 49 goals found afterwards can only come from this
    // InitQuests call. A maximum of 50 would need 51 goals, hence the one message.
    first->questClearFunctionList.clear();
    first->InitQuests();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], QuestManager::kCountMismatch);
    EXPECT_EQ(first->questClearFunctionList.size(), 49u);
}

TEST_F(QuestManagerTest, ANamedShopHasTheFirstQuestClearedAtLoad) {
    EXPECT_FALSE(quests().IsQuestCleared(0));
    save().shopName = "Crispy";
    ASSERT_TRUE(SaveManager::SaveData());
    // The test never writes the counter itself: the 1.0 read below comes from loading a record
    // that has a shop name.
    SaveManager::LoadData();
    EXPECT_EQ(save().questIndex, 0);
    EXPECT_EQ(progress(Q::SetName), 1.0);
    EXPECT_TRUE(quests().IsQuestCleared(0));
    quests().GetReward();
    EXPECT_EQ(save().questIndex, 1);
    EXPECT_FALSE(quests().IsQuestCleared(1));
}

TEST_F(QuestManagerTest, CountersAreNeverResetSoALaterQuestCanBeClearedWhenItComes) {
    // Quest 38 asked for 1250 like points earned; quest 45 asks for 800 on the same counter.
    progress(Q::EarningLike) = 1250.0;
    save().questIndex = 38;
    ASSERT_TRUE(quests().IsQuestCleared(38));
    // Takes quests 38 to 44, which leaves 45 as the current one. Its goal of 800 is already met by
    // the 1250 set at the start.
    for (int q = 38; q < 45; ++q) {
        ClearAndTake(q);
    }
    EXPECT_EQ(save().questIndex, 45);
    EXPECT_TRUE(quests().IsQuestCleared(45));
    EXPECT_TRUE(quests().IsQuestCleared(QuestCondition(Q::EarningLike, 800)));
    // The goal is met at exactly its count, and fractions matter: 1250 reaches 800 but not 1250.5.
    EXPECT_FALSE(quests().IsQuestCleared(QuestCondition(Q::EarningLike, 1250.5)));
}

TEST_F(QuestManagerTest, ResearchQuestsJudgeTheCounterNotTheRecipeLevel) {
    save().questIndex = 11;
    save().chickenLevel = 5;  // researched, but the research tab has not refreshed since
    EXPECT_FALSE(quests().IsQuestCleared(11));
    quests().GetReward();
    EXPECT_EQ(save().questIndex, 11);
    progress(Q::ResearchLevel) = 1.0;  // what the tab's refresh writes
    EXPECT_TRUE(quests().IsQuestCleared(11));
}

TEST_F(QuestManagerTest, TakingARewardGrantsItAdvancesPlaysTheCueSavesAndRunsTheAfterAction) {
    const double gold = save().gold;
    const double revenue = save().dailyRevenue;
    int after = 0;
    GameObject* owner = rt().CreateObject("Owner");
    save().questIndex = 1;  // m10000
    progress(Q::BuyRawChickenCount) = 1.0;
    quests().GetReward(Action::Bind(owner, [&] { ++after; }));
    EXPECT_EQ(save().questIndex, 2);
    EXPECT_EQ(save().gold, gold + 10000.0);
    EXPECT_EQ(save().dailyRevenue, revenue);  // a gift, not revenue
    EXPECT_EQ(h.audio().PlayCount("questReward"), 1);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(std::filesystem::exists(SaveManager::SaveFilePath()));

    // The saved record already holds the new quest number.
    save().questIndex = 0;
    // The index in memory was just set to 0, so the 2 read after the load can only come from the
    // file.
    SaveManager::LoadData();
    EXPECT_EQ(save().questIndex, 2);

    // An after-action whose owner is gone is not run.
    progress(Q::FryingChickenCount) = 1.0;
    const Action orphan = Action::Bind(owner, [&] { ++after; });
    // The action is bound while its owner still lives; the owner goes only afterwards, and the
    // step completes its removal before the action is handed over.
    rt().Destroy(owner);
    h.Step();
    // Only the callback is dropped. The reward itself is still taken, so the index goes from 2 to
    // 3 while the call count stays at 1.
    quests().GetReward(orphan);
    EXPECT_EQ(save().questIndex, 3);
    EXPECT_EQ(after, 1);
}

TEST_F(QuestManagerTest, AQuestNotClearedGivesNothingAndPlaysNothing) {
    save().questIndex = 5;
    // Half a unit below the goal of 10000, so a check on a rounded value would clear the quest and
    // show up here.
    progress(Q::TotalRevenue) = 9999.5;
    const double gold = save().gold;
    int after = 0;
    quests().GetReward(Action::Bind(rt().CreateObject("Owner"), [&] { ++after; }));
    EXPECT_EQ(save().questIndex, 5);
    EXPECT_EQ(save().gold, gold);
    EXPECT_EQ(h.audio().PlayCount("questReward"), 0);
    EXPECT_EQ(after, 0);
    // The data folder starts without a save file, so its absence shows that a refused call does
    // not save either.
    EXPECT_FALSE(std::filesystem::exists(SaveManager::SaveFilePath()));
}

TEST_F(QuestManagerTest, RewardKindsGrantWhatTheirLetterSays) {
    // The four buff slots belong to the letters f, e, l and p, in that order; d pays crystals and
    // m pays gold.
    struct Case {
        const char* cell;
        double gold;
        int crystal;
        std::array<int, 4> buffs;
    };
    // Fractions are cut off, not rounded: d7.9 gives 7 crystals and f2.9 gives 2 days. Letters are
    // case-sensitive, so D5 grants nothing, just like the unknown x500, and neither is reported as
    // an error.
    const std::vector<Case> cases{
        {"d3", 0, 3, {0, 0, 0, 0}},   {"d7.9", 0, 7, {0, 0, 0, 0}}, {"m10000", 10000, 0, {0, 0, 0, 0}},
        {"m2.5", 2, 0, {0, 0, 0, 0}}, {"f14", 0, 0, {14, 0, 0, 0}}, {"e14", 0, 0, {0, 14, 0, 0}},
        {"l14", 0, 0, {0, 0, 14, 0}}, {"p14", 0, 0, {0, 0, 0, 14}}, {"f2.9", 0, 0, {2, 0, 0, 0}},
        {"x500", 0, 0, {0, 0, 0, 0}}, {"D5", 0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // Gold, crystals and buff days start from zero for each cell, so the expected values are
        // the grant alone.
        save().gold = 0.0;
        save().crystal = 0;
        for (auto& days : save().buffLeftDays) {
            days = 0;
        }
        SetRewardCell(3, std::string(c.cell));
        quests().ExecuteReward(3);
        EXPECT_EQ(save().gold, c.gold);
        EXPECT_EQ(save().crystal, c.crystal);
        EXPECT_EQ(save().buffLeftDays.Values(), std::vector<int>(c.buffs.begin(), c.buffs.end()));
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(QuestManagerTest, AMoneyRewardBeyondThirtyTwoBitsIsClampedNotWrapped) {
    save().gold = 0.0;
    SetRewardCell(3, std::string("m3000000000"));
    quests().ExecuteReward(3);
    // 3000000000 is cut to 2147483647, the largest 32-bit value.
    EXPECT_EQ(save().gold, static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    save().gold = 5e9;
    SetRewardCell(3, std::string("m-9000000000"));
    quests().ExecuteReward(3);
    // The lower end is held too: -9000000000 becomes -2147483648, so 5000000000 gold drops to
    // 2852516352. The large starting balance keeps the result above zero.
    EXPECT_EQ(save().gold, 5e9 + std::numeric_limits<std::int32_t>::min());
    // Cutting goes towards zero, so -7.9 gives -7, where rounding down would give -8.
    EXPECT_EQ(QuestReward::WholeAmount(-7.9), -7);
    EXPECT_EQ(QuestReward::WholeAmount(1e300), std::numeric_limits<std::int32_t>::max());
}

TEST_F(QuestManagerTest, AnUnreadableRewardGrantsNothingButTheQuestStillAdvances) {
    // The texts fail in different ways, such as a letter without a number, a word in its place, a
    // value too large for a double or a doubled sign. The last cell holds an integer instead of
    // text.
    const std::vector<CSVValue> cells{std::string("m"),    std::string("mlots"), std::string("d1e999"),
                                      std::string("f--3"), std::string(""),      std::int32_t{500}};
    for (const CSVValue& cell : cells) {
        save().questIndex = 3;
        progress(Q::SellingChickenCount) = 1.0;
        save().gold = 0.0;
        save().crystal = 0;
        SetRewardCell(3, cell);
        // Cleared for each cell, so the count below belongs to this cell alone.
        errors.clear();
        quests().GetReward();
        EXPECT_EQ(save().questIndex, 4);
        EXPECT_EQ(save().gold, 0.0);
        EXPECT_EQ(save().crystal, 0);
        // Only the numeric cell is read as an unknown letter ('5'), which grants nothing quietly.
        EXPECT_EQ(errors.size(), std::holds_alternative<std::int32_t>(cell) ? 0u : 1u);
    }

    // No row for the quest, or no table at all.
    SaveManager::singletone->questRewardTable.resize(10);
    errors.clear();
    // Rows 0 to 9 are left, so quest 20 has none. Quest 2 still has its row but loses the reward
    // column next. The list is not cleared in between, so the later count of 2 means one message
    // for each.
    quests().ExecuteReward(20);
    EXPECT_EQ(errors.size(), 1u);
    SaveManager::singletone->questRewardTable.at(2).erase("Reward");
    quests().ExecuteReward(2);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(save().gold, 0.0);
}

TEST_F(QuestManagerTest, ABuffRewardAddsDaysAndTheTopBarShowsThem) {
    UiManager* ui = nullptr;
    std::vector<GameObject*> icons;
    {
        Runtime::BuildScope scope(rt());
        GameObject* bar = rt().CreateObject("UiManager");
        ui = bar->AddComponent<UiManager>();
        // The two lists are filled side by side, so entry i of both belongs to the same buff as
        // buffLeftDays[i].
        for (int i = 0; i < 4; ++i) {
            GameObject* icon = rt().CreateObject("Buff" + std::to_string(i), bar);
            ui->buffObjects.push_back(icon);
            ui->buffTexts.push_back(rt().CreateObject("Days", icon)->AddComponent<Text>());
            icons.push_back(icon);
        }
    }
    h.Step();
    save().buffLeftDays[0] = 3;
    // The record was changed directly here, so the bar is refreshed by hand. After ExecuteReward
    // below, the texts are read without such a call, which shows that granting a buff refreshes
    // the bar itself.
    ui->UpdateBuffs();
    ASSERT_TRUE(icons[0]->activeSelf());
    ASSERT_FALSE(icons[2]->activeSelf());

    SetRewardCell(10, std::string("f14"));
    quests().ExecuteReward(10);
    // The 3 days left and the 14 granted add up; a reward does not replace the remaining time.
    EXPECT_EQ(save().buffLeftDays[0], 17);
    EXPECT_EQ(ui->buffTexts[0]->text, "17");

    quests().ExecuteReward(22);  // l14 in the shipped table
    EXPECT_EQ(save().buffLeftDays[2], 14);
    EXPECT_TRUE(icons[2]->activeSelf());
    EXPECT_EQ(ui->buffTexts[2]->text, "14");

    // Days add up within 32 bits.
    save().buffLeftDays[3] = std::numeric_limits<std::int32_t>::max() - 5;
    // 2147483642 plus 14 would pass the 32-bit maximum by 9, so the sum stops at the maximum
    // instead of turning negative.
    quests().ExecuteReward(28);  // p14
    EXPECT_EQ(save().buffLeftDays[3], std::numeric_limits<std::int32_t>::max());
}

TEST_F(QuestManagerTest, TheLastRewardEndsTheChain) {
    for (int q = 0; q <= 48; ++q) {
        ClearAndTake(q);
    }
    // One past the last valid index, 48, is how the record marks a finished chain.
    EXPECT_EQ(save().questIndex, 49);
    // Nothing past the end is granted, even when called.
    const double gold = save().gold;
    quests().GetReward();
    EXPECT_EQ(save().questIndex, 49);
    EXPECT_EQ(save().gold, gold);
    // The same index 49 is answered with false here, while GetCondition throws for it. Code that
    // may stand past the end has to ask HasQuest before it fetches the condition.
    EXPECT_FALSE(quests().HasQuest(49));
    EXPECT_FALSE(quests().IsQuestCleared(49));
    EXPECT_THROW(quests().GetCondition(49), std::out_of_range);
    EXPECT_THROW(quests().GetCondition(-1), std::out_of_range);
}

TEST_F(QuestManagerTest, TheShippedTableGivesEveryQuestAReadableReward) {
    ASSERT_EQ(SaveManager::singletone->questRewardTable.size(), 49u);
    for (int q = 0; q <= 48; ++q) {
        const auto reward = QuestReward::OfQuest(q);
        // The reward and its amount are checked apart, because a reward can be present while its
        // amount holds no value.
        ASSERT_TRUE(reward.has_value()) << "quest " << q;
        EXPECT_NE(std::string("dmfelp").find(reward->letter), std::string::npos) << "quest " << q;
        ASSERT_TRUE(reward->amount.has_value()) << "quest " << q;
        EXPECT_GT(*reward->amount, 0.0) << "quest " << q;
        EXPECT_LE(*reward->amount, std::numeric_limits<std::int32_t>::max()) << "quest " << q;
        if (reward->letter != 'd' && reward->letter != 'm') {
            EXPECT_EQ(*reward->amount, 14.0) << "the popup names buff rewards as 14 days; quest " << q;
        }
    }
}

TEST_F(QuestManagerTest, ADamagedRecordNeverReadsOutsideItsArrays) {
    // Only slots 0 and 1 remain, so a quest that counts on slot 3 must be answered as not cleared
    // instead of reading past the end.
    save().questProgress = ObscuredArray<double>(std::vector<double>{1.0, 1.0});
    save().questIndex = 2;  // FryingChickenCount, slot 3: not in the record
    EXPECT_FALSE(quests().IsQuestCleared(2));
    // The counter of quest 1 is still within the short array and holds 1.0, so this quest is taken
    // as usual.
    save().questIndex = 1;
    quests().GetReward();
    EXPECT_EQ(save().questIndex, 2);

    save().buffLeftDays = ObscuredArray<std::int32_t>(std::vector<std::int32_t>{0});
    errors.clear();
    quests().ExecuteReward(10);  // f14: the frying entry is there
    EXPECT_EQ(save().buffLeftDays[0], 14);
    quests().ExecuteReward(18);  // e14: no employee entry
    EXPECT_EQ(errors.size(), 1u);
    // The missing entry is reported, not created: the array keeps its length of 1.
    EXPECT_EQ(save().buffLeftDays.size(), 1u);

    // A negative index is neither repaired nor granted; GetReward returns without touching the
    // record's number.
    save().questIndex = -3;
    quests().GetReward();
    EXPECT_EQ(save().questIndex, -3);
}

}  // namespace
}  // namespace fry::testing
