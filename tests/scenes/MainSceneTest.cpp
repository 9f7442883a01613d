/*
 * Opens the shop scene in a headless game and checks where its parts stand, how customers cross
 * the street, the oil display's popup and the touch on the basket. Each scene test gets its own
 * game from the fixture, opened on a record with building 2 and no fried chicken, and reaches the
 * parts by object name or through the managers' static instances. The marker parser is tested by
 * itself, on plain strings and without a game.
 */
#include <gtest/gtest.h>

#include "ShopDayDriver.h"
#include "core/ObjectPooler.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/headless/TempDir.h"
#include "scenes/BuildingTemplates.h"
#include "scenes/MainScene.h"
#include "sim/BuildingManager.h"
#include "sim/CustomerManager.h"
#include "sim/CustomerScript.h"
#include "sim/DayNightManager.h"
#include "sim/OilBasketScript.h"
#include "sim/ProgressBarScript.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"

namespace fry {
namespace {

using testing::ShopDayDriver;

class MainSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        MainSave record = testing::ReadyShop();
        // From 0, the total counted in the basket test is the yield of that one hold.
        record.friedChicken = 0.0;
        // The Building2 checks and the customers' 0.75 scale both depend on a building above 0.
        record.building = 2;
        game = testing::OpenShopWith(dir.path(), record);
    }
    // Declared before game and so destroyed after it: the folder outlasts the game opened on it.
    TempDir dir;
    std::unique_ptr<ShopDayDriver> game;
};

TEST_F(MainSceneTest, TheShopIsBuiltWithEveryPartInItsPlace) {
    Runtime& rt = game->rt();
    for (const char* name : {"poolingObjectGroup", "SpeechBubbleCanvas", "lowPivot", "highPivot", "OilBasket",
                             "OilDisplay", "DateTimeText", "UserName", "ProgressBar", "TimeManager"}) {
        EXPECT_NE(rt.Find(name), nullptr) << name;
    }
    EXPECT_EQ(Camera::main()->orthographicSize, 5.0f);
    EXPECT_EQ(DayNightManager::instance->eveningSkies.size(),
              static_cast<std::size_t>(MainScene::kSkyLayers));
    EXPECT_NEAR(CustomerManager::instance->lowY, MainScene::kStreetLow, 1e-4f);
    EXPECT_NEAR(CustomerManager::instance->highY, MainScene::kStreetHigh, 1e-4f);
    EXPECT_NEAR(OilBasketScript::instance->gameObject()->position().y, MainScene::kBasketY, 1e-4f);

    // The building of level 2, with the bars on its fryer window.
    BuildingManager* view = BuildingManager::instance;
    // Fatal, because the lines below dereference the building.
    ASSERT_NE(view->myBuilding, nullptr);
    EXPECT_EQ(view->myBuilding->name, "Building2(Clone)");
    const Vec3 marker = view->myBuilding->FindChild(BuildingManager::kMarkerName)->position();
    EXPECT_EQ(ProgressBarScript::instance->gameObject()->position(), marker);
    // The marker for building 2 is scaled from the picture's size to the template's size; the 0.01
    // below turns it into an offset in scene units from the building.
    const Vec2 expected =
        BuildingTemplates::LoadMarkers()[2] * (BuildingTemplates::kSize / BuildingTemplates::kPictureSize);
    EXPECT_NEAR(marker.x, view->myBuilding->position().x + expected.x * 0.01f, 1e-4f);
}

TEST_F(MainSceneTest, CustomersWalkTheStreetAboveTheCounterAndLeaveAtItsEnd) {
    game->h().StepSeconds(3.0);
    // Without this flag an empty street would pass, as the loop would check nothing.
    bool sawOne = false;
    for (GameObject* o : game->rt().FindGameObjectsWithTag("customer")) {
        auto* c = o->GetComponent<CustomerScript>();
        const Vec3 p = o->position();
        EXPECT_GE(p.x, -3.22f);
        EXPECT_LT(p.x, 3.5f);
        EXPECT_GE(p.y, MainScene::kStreetLow - 1e-4f);
        EXPECT_LE(p.y, MainScene::kStreetHigh + 1e-4f);
        EXPECT_EQ(o->localScale, Vec3(0.75f, 0.75f, 1.0f));  // building above 0
        ASSERT_NE(c->speechBubble, nullptr);
        EXPECT_EQ(c->speechBubble->parent()->name, "SpeechBubbleCanvas");
        sawOne = true;
    }
    EXPECT_TRUE(sawOne);
    // Every figure goes back to the pool at the end of the street.
    GameObject* first = game->rt().FindGameObjectsWithTag("customer").front();
    // The figure is switched off rather than destroyed, so the pointer can still be read for its
    // new parent.
    ASSERT_TRUE(game->StepUntil([&] { return !first->activeSelf(); }, 60 * 15));
    EXPECT_EQ(first->parent()->name, ObjectPooler::kGroupName);
}

TEST_F(MainSceneTest, TheOilDisplayExplainsTheOilCareWithAPause) {
    game->Click("OilDisplay");
    EXPECT_TRUE(game->IsOpen(objectIndex::alertPopup));
    EXPECT_TRUE(OilBasketScript::instance->isGamePaused);
    // The popup receives the text's key, not the translated title.
    EXPECT_EQ(PopupManager::instance->arguments[0], "oilAutoManagementTitle");
    game->ClickShown("OkButton");
    EXPECT_FALSE(game->IsOpen(objectIndex::alertPopup));
    EXPECT_FALSE(OilBasketScript::instance->isGamePaused);
}

TEST_F(MainSceneTest, TheBasketTakesTheTouchThroughTheLayersAboveIt) {
    game->HoldBasket();
    EXPECT_TRUE(OilBasketScript::instance->isTouched);
    game->h().Step(121);
    // The fried chicken may already have moved on to sale, so the two counts are added.
    EXPECT_EQ(ShopDayDriver::save().friedChicken + ShopDayDriver::save().sellingChickenCount, 1.0);
    game->ReleaseBasket();
    EXPECT_FALSE(OilBasketScript::instance->isTouched);
}

TEST(BuildingMarkers, AreReadFromTheArtOrFallBackWithAnError) {
    const auto markers = BuildingTemplates::ParseMarkers(R"({"0": [10, -20], "3": [1.5, 2]})");
    ASSERT_TRUE(markers.has_value());
    EXPECT_EQ((*markers)[0], Vec2(10.0f, -20.0f));
    EXPECT_EQ((*markers)[3], Vec2(1.5f, 2.0f));
    // Key 1 is absent from the text, so its marker keeps the default.
    EXPECT_EQ((*markers)[1], BuildingTemplates::DefaultMarkers()[1]);
    // One bad entry rejects the whole text: nothing at all, an array for an object, a single
    // coordinate, a string for a number, a number far too large, and a cut-off object.
    for (const char* bad : {"", "[1, 2]", R"({"0": [1]})", R"({"0": ["a", 2]})", R"({"0": [1e9, 0]})", "{"}) {
        EXPECT_FALSE(BuildingTemplates::ParseMarkers(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace fry
