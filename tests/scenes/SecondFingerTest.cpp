#include <gtest/gtest.h>

#include <memory>

#include "ShopDayDriver.h"
#include "engine/GameObject.h"
#include "engine/InputEvent.h"
#include "engine/headless/TempDir.h"
#include "sim/OilBasketScript.h"
#include "support/ReadyShop.h"
#include "ui/PopupManager.h"

namespace fry {
namespace {

using testing::ShopDayDriver;

class SecondFingerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game = testing::OpenShopWith(dir.path(), testing::ReadyShop());
        game->HoldBasket();
        ASSERT_TRUE(OilBasketScript::instance->isTouched);
    }
    void Second(InputEvent::Type type, Vec2 at) {
        game->rt().PushInput(InputEvent::SecondFinger(type, at));
        game->h().Step();
    }
    Vec2 PointOf(const char* name) { return game->h().ScreenPointOf(game->h().Require(name)); }

    TempDir dir;
    std::unique_ptr<ShopDayDriver> game;
};

// While the first finger holds the basket, a second one taps a menu button: the button
// answers, and the basket is still held until the first finger lifts.
TEST_F(SecondFingerTest, TapsAMenuButtonWhileTheFirstHoldsTheBasket) {
    const Vec2 button = PointOf("SettingButton");
    Second(InputEvent::Type::PointerDown, button);
    Second(InputEvent::Type::PointerUp, button);
    EXPECT_TRUE(game->StepUntil([&] { return game->IsOpen(objectIndex::settingPopup); }, 60));
    EXPECT_TRUE(OilBasketScript::instance->isTouched);
    game->ReleaseBasket();
    EXPECT_FALSE(OilBasketScript::instance->isTouched);
}

// What is not a tap of the second finger's own changes nothing: lifted away from the button
// it pressed, or pressed on the basket the first finger holds (lifting it lets nothing go).
TEST_F(SecondFingerTest, OnlyItsOwnTapCounts) {
    const Vec2 button = PointOf("SettingButton");
    Second(InputEvent::Type::PointerDown, button);
    Second(InputEvent::Type::PointerUp, Vec2(button.x - 400.0f, button.y));
    const Vec2 basket = PointOf("OilBasket");
    Second(InputEvent::Type::PointerDown, basket);
    Second(InputEvent::Type::PointerUp, basket);
    game->h().StepSeconds(1.0);
    EXPECT_FALSE(game->IsOpen(objectIndex::settingPopup));
    EXPECT_TRUE(OilBasketScript::instance->isTouched);
}

}  // namespace
}  // namespace fry
