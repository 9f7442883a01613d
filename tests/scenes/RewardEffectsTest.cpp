#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShopDayDriver.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputEvent.h"
#include "engine/Runtime.h"
#include "engine/headless/TempDir.h"
#include "state/SaveManager.h"
#include "ui/RewardEffects.h"

namespace fry {
namespace {

using testing::ShopDayDriver;

class RewardEffectsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game = testing::OpenShopWith(dir.path(), testing::ReadyShop());
        fx = RewardEffects::instance;
        ASSERT_NE(fx, nullptr);
    }
    GameObject* Layer() const { return fx->gameObject(); }
    int Active(const std::string& prefix) const {
        int n = 0;
        for (const auto& c : Layer()->children()) {
            n += c->activeSelf() && c->name.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
    }
    GameObject* FirstActive(const std::string& prefix) const {
        for (const auto& c : Layer()->children()) {
            if (c->activeSelf() && c->name.rfind(prefix, 0) == 0) {
                return c.get();
            }
        }
        return nullptr;
    }
    // The pointer rests where the player touched last.
    void TouchAt(Vec2 p) {
        game->rt().PushInput(InputEvent::PointerMove(p));
        game->h().Step();
    }
    static Vec2 Centre(const GameObject* o) { return Camera::ScreenCentreOf(o); }

    TempDir dir;
    std::unique_ptr<ShopDayDriver> game;
    RewardEffects* fx = nullptr;
};

// A sale sends a coin from the counter up to the gold figure, which grows for a moment as
// it lands; sales coming faster than the coins' pace are not shown each.
TEST_F(RewardEffectsTest, ASaleSendsACoinToTheGoldFigureWhichGrowsAsItLands) {
    GameObject* gold = game->rt().Find("GoldIcon");
    ASSERT_NE(gold, nullptr);
    for (int i = 0; i < 20; ++i) {
        RewardEffects::Sale();
    }
    EXPECT_EQ(fx->inFlight(), 1);
    EXPECT_EQ(fx->heldBack(), 19);
    GameObject* coin = FirstActive("Flier");
    ASSERT_NE(coin, nullptr);
    game->h().Step();
    const float startY = Centre(coin).y;
    EXPECT_LT(startY, Centre(gold).y);
    game->h().StepSeconds(RewardEffects::kFlightSeconds * 0.5f);
    EXPECT_GT(Centre(coin).y, startY);
    float largest = 1.0f;
    for (int frame = 0; frame < 40; ++frame) {
        game->h().Step();
        largest = std::max(largest, gold->localScale.x);
    }
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_GT(largest, 1.1f);
    EXPECT_FLOAT_EQ(gold->localScale.x, 1.0f);
}

// A payment sends coins from the gold figure to the touched place and throws sparks there;
// a prize throws sparks at the touch and flies to the figure it adds to.
TEST_F(RewardEffectsTest, PaymentsAndPrizesAnswerAtTheTouch) {
    const Vec2 touch(300.0f, 900.0f);
    TouchAt(touch);
    RewardEffects::Paid(RewardEffects::Figure::Gold);
    EXPECT_EQ(Active("Spark"), RewardEffects::kSparksPerBurst);
    EXPECT_EQ(fx->inFlight(), 3);
    game->h().StepSeconds(RewardEffects::kFlightSeconds + 0.3f);
    EXPECT_EQ(fx->inFlight(), 0);
    EXPECT_EQ(Active("Spark"), 0);

    GameObject* crystal = game->rt().Find("CrystalIcon");
    RewardEffects::Won(RewardEffects::Figure::Crystal);
    GameObject* prize = FirstActive("Flier");
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->GetComponent<Image>()->sprite.path(), "Icons/crystal");
    float largest = 1.0f;
    for (int frame = 0; frame < 70; ++frame) {
        game->h().Step();
        largest = std::max(largest, crystal->localScale.x);
    }
    EXPECT_GT(largest, 1.1f);
}

// However much happens at once, a fixed set of pictures shows it: a late shop's frame costs
// no more than a quiet one's, and nothing of the record moves.
TEST_F(RewardEffectsTest, ABurstOfRewardsIsCappedAndTheRecordStaysAsItIs) {
    game->h().Step();
    const std::string before = ShopDayDriver::RecordText();
    for (int i = 0; i < 100; ++i) {
        RewardEffects::Paid(RewardEffects::Figure::Gold);
        RewardEffects::Won(RewardEffects::Figure::Gold);
        RewardEffects::Sale();
    }
    EXPECT_EQ(fx->inFlight(), static_cast<int>(RewardEffects::kFliers));
    EXPECT_EQ(Active("Spark"), static_cast<int>(RewardEffects::kSparks));
    EXPECT_GT(fx->heldBack(), 500);
    EXPECT_EQ(ShopDayDriver::RecordText(), before);
}

}  // namespace
}  // namespace fry
