#include <gtest/gtest.h>

#include <cstdio>

#include "QuestChainPlayer.h"
#include "ShopDayDriver.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Localize.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/headless/TempDir.h"
#include "quests/QuestPopup.h"
#include "ui/PopupManager.h"

namespace fry {
namespace {

using testing::QuestChainPlayer;
using testing::ShopDayDriver;

// The whole chain, played from the title screen through the shop's buttons and the basket.
// It cannot end before the first month's settlement (31 days); the bound leaves room for a
// month more.
TEST(QuestChainTest, AScriptedPlayerFinishesTheWholeChain) {
    constexpr int kMaxDays = 62;
    TempDir dir;
    ShopDayDriver game(dir.path(), 4242);
    QuestChainPlayer player(game);
    player.StartGame();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    int lastQuest = player.questIndex();
    while (player.questIndex() <= 48 && player.daysPlayed() < kMaxDays) {
        player.PlayDay();
        ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "on day " << player.daysPlayed() + 1;
        if (player.questIndex() != lastQuest) {
            std::printf("day %2d (%d): quest %d is current\n", player.daysPlayed(),
                        ShopDayDriver::save().inGameDate.Get(), player.questIndex());
            lastQuest = player.questIndex();
        }
    }
    std::printf("The quest chain took %d in-game days.\n", player.daysPlayed());
    ASSERT_EQ(player.questIndex(), 49) << "after " << player.daysPlayed() << " days";

    // The finished chain: the popup shows its end and the button's mark is gone.
    player.BuyTheDaysChicken();
    game.h().Step(2);
    EXPECT_FALSE(game.rt().FindIncludingInactive("QuestMark")->activeSelf());
    game.Click("QuestButton");
    game.h().StepSeconds(PopupManager::kAnimationSeconds + 0.1);
    ASSERT_TRUE(game.IsOpen(objectIndex::questPopup));
    const auto* popup = game.rt().FindObjectOfType<QuestPopup>();
    EXPECT_EQ(popup->titleText->gameObject()->GetComponent<Localize>()->term(), "QuestTitleEnd");
    EXPECT_FALSE(popup->rewardButton->interactable);
    EXPECT_EQ(popup->buttonText->text, "0");
}

}  // namespace
}  // namespace fry
