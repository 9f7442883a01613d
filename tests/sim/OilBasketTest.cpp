/*
 * Fries chicken frame by frame in a shop with a basket, bars and sounds, by a held touch and by
 * employees. The two keep separate counters in the save; a counter grows each frame, and once it
 * has reached the batch length the following frame turns raw chicken into fried and sends pieces
 * flying from the pool. The frame counts are exact, and PressBasket uses up one frame itself,
 * which the steps after it allow for.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"

namespace fry {
namespace {

class OilBasketTest : public testing::ShopFixture {
  protected:
    void SetUp() override {
        ShopFixture::SetUp();
        BuildPopups();
        BuildPool();
        BuildBars();
        BuildBasket();
        BuildSounds();
        h.Step();
        save().rawChicken = 100.0;
    }
    double Fried() { return save().friedChicken; }
    int PiecesInFlight() {
        int n = 0;
        // The pool's map holds the objects handed out at the moment, so a landed piece drops out
        // of the count. Other templates share the map, hence the check of the name.
        for (const auto& [object, ref] : pool->pooledObjects) {
            if (ref && ObjectPooler::TemplateNameOf(ref.get()->name) == "ChickenPrefab") {
                ++n;
            }
        }
        return n;
    }
    bool BubbleShown() const { return basket->oilBubble->localScale.x == 1.0f; }
};

TEST_F(OilBasketTest, AHeldTouchFriesOneChickenEvery121Frames) {
    PressBasket();
    EXPECT_TRUE(basket->isTouched);
    EXPECT_TRUE(BubbleShown());
    // With the frame of the press this makes 120, which fills the counter without frying. The
    // frame after fries and starts again from 0, hence 121 frames a chicken.
    h.Step(119);
    EXPECT_GT(sizzle->volume(), 0.0f);
    EXPECT_EQ(Fried(), 0.0);
    EXPECT_EQ(save().chickenMake, 120.0f);
    EXPECT_FLOAT_EQ(bars->progressBarImage->localScale.x, 1.0f);
    h.Step();
    EXPECT_EQ(Fried(), 1.0);
    EXPECT_EQ(save().rawChicken, 99.0);
    EXPECT_EQ(save().questProgress[QuestIndexEnum::FryingChickenCount], 1.0);
    EXPECT_EQ(PiecesInFlight(), 1);
    h.Step(121);
    EXPECT_EQ(Fried(), 2.0);
}

// Space held is a held basket, while no popup stands in front of the shop.
TEST_F(OilBasketTest, SpaceHeldFriesAsAHeldBasketDoes) {
    struct Case {
        bool popupOpen;
        double friedAfter;
    };
    for (const Case c : {Case{false, 1.0}, Case{true, 0.0}}) {
        save().friedChicken = 0.0;
        save().chickenMake = 0.0f;
        if (c.popupOpen) {
            popups->Popup(objectIndex::alertPopup);
        }
        rt().PushInput(InputEvent::KeyDown(KeyCode::Space));
        // 130 frames pass the 121 of one batch but stay well short of a second.
        h.Step(130);
        EXPECT_EQ(basket->isTouched, !c.popupOpen);
        EXPECT_EQ(Fried(), c.friedAfter) << c.popupOpen;
        rt().PushInput(InputEvent::KeyUp(KeyCode::Space));
        h.Step();
        EXPECT_FALSE(basket->isTouched);
        // Let go, the batch keeps its progress and nothing more is fried.
        h.Step(200);
        EXPECT_EQ(Fried(), c.friedAfter) << c.popupOpen;
        if (c.popupOpen) {
            popups->HidePopup(objectIndex::alertPopup, false);
        }
    }
}

TEST_F(OilBasketTest, TheFryingBuffDoublesTheCounting) {
    save().buffLeftDays[0] = 3;
    PressBasket();
    // Counting by two reaches 120 after 60 frames, press included, and the 61st fries.
    h.Step(59);
    EXPECT_EQ(Fried(), 0.0);
    h.Step();
    EXPECT_EQ(Fried(), 1.0);
    h.Step(61);
    EXPECT_EQ(Fried(), 2.0);
}

TEST_F(OilBasketTest, BatchLengthFollowsTheFryingLevel) {
    save().chickenMakeLevel = 7;  // 120 / 7 = 17.14 frames
    PressBasket();
    // The counter moves in whole steps, so it must reach 18 to pass 17.14; the frame after that
    // fries.
    h.Step(17);
    EXPECT_EQ(save().chickenMake, 18.0f);
    EXPECT_EQ(Fried(), 0.0);
    h.Step();
    EXPECT_EQ(Fried(), 1.0);
}

TEST_F(OilBasketTest, HighLevelsFryMoreThanOneChickenPerBatch) {
    save().chickenMakeLevel = 90;  // 1.5 chickens per batch of 2 frames
    PressBasket();
    h.Step(2);
    EXPECT_EQ(Fried(), 2.0);
    EXPECT_EQ(save().rawChicken, 98.0);
    // The quest counts the unrounded 1.5 while the stock gets 2 whole pieces. With the buff the
    // batch is 1.5 x 2 = 3, which takes the stock from 2 to 5.
    EXPECT_EQ(save().questProgress[QuestIndexEnum::FryingChickenCount], 1.5);
    save().buffLeftDays[0] = 1;
    h.Step(2);
    EXPECT_EQ(Fried(), 5.0);
}

TEST_F(OilBasketTest, TheLastRawChickenStopsTheFrying) {
    save().rawChicken = 1.0;
    save().chickenMakeLevel = 180;  // batches of 3
    PressBasket();
    h.Step();
    // A batch of 3 is cut to the one raw chicken left. The frame after finds none, lets go of the
    // basket and clears the counter.
    EXPECT_EQ(Fried(), 1.0);
    EXPECT_EQ(save().rawChicken, 0.0);
    h.Step();
    EXPECT_FALSE(basket->isTouched);
    EXPECT_FALSE(BubbleShown());
    EXPECT_EQ(save().chickenMake, 0.0f);
    h.Step(30);
    EXPECT_EQ(sizzle->volume(), 0.0f);
}

TEST_F(OilBasketTest, ReleasingKeepsTheBatchAndTouchingAgainFinishesIt) {
    PressBasket();
    h.Step(59);
    ReleaseBasket();
    EXPECT_FALSE(basket->isTouched);
    EXPECT_FALSE(BubbleShown());
    h.Step(30);
    EXPECT_EQ(sizzle->volume(), 0.0f);
    const float kept = save().chickenMake;
    EXPECT_EQ(kept, 60.0f);
    h.Step(200);
    EXPECT_EQ(save().chickenMake, kept);
    PressBasket();
    // Together with the press this is 61 frames: 60 take the kept count from 60 to 120 and the
    // last one fries.
    h.Step(60);
    EXPECT_EQ(Fried(), 1.0);
}

TEST_F(OilBasketTest, SlidingOffTheBasketStopsFrying) {
    PressBasket();
    h.PointerMove(Vec2(10.0f, 1800.0f));
    h.Step();
    EXPECT_FALSE(basket->isTouched);
    EXPECT_FALSE(BubbleShown());
}

TEST_F(OilBasketTest, WithoutRawChickenTouchingDoesNothing) {
    save().rawChicken = 0.0;
    PressBasket();
    h.Step(30);
    EXPECT_FALSE(basket->isTouched);
    EXPECT_FALSE(BubbleShown());
    EXPECT_EQ(sizzle->volume(), 0.0f);
}

TEST_F(OilBasketTest, ALateShopFriesEveryPieceButShowsOnlyAFewInTheAir) {
    // Sixty employees of level 120 fry a batch every other frame, the player every frame.
    save().rawChicken = 1e6;
    save().employeeCount = 60;
    save().employeeLevel = 120;
    save().chickenMakeLevel = 120;
    PressBasket();
    h.Step(120);
    EXPECT_GT(Fried(), 2000.0);
    // Pieces that are not shown still have to be fried, so raw and fried together must keep their
    // sum.
    EXPECT_EQ(Fried() + save().rawChicken, 1e6);
    EXPECT_LE(PiecesInFlight(), static_cast<int>(OilBasketScript::kMostPiecesInFlight));
    EXPECT_GT(PiecesInFlight(), 0);
    EXPECT_GT(basket->piecesNotShown(), 100);
    // Once they have landed, new ones fly again.
    ReleaseBasket();
    // Employees fry without a touch, so they have to go too before the air can clear; 70 frames
    // then outlast the 60 of a flight.
    save().employeeCount = 0;
    h.Step(70);
    EXPECT_EQ(PiecesInFlight(), 0);
    PressBasket();
    h.Step(2);
    EXPECT_GT(PiecesInFlight(), 0);
}

TEST_F(OilBasketTest, EmployeesFryOnTheirOwnAndShowAtMostThreePieces) {
    save().employeeCount = 10;
    h.Step(120);
    EXPECT_EQ(Fried(), 0.0);
    EXPECT_TRUE(bars->isEmployeeProgressBarShow);
    EXPECT_EQ(bars->employeeText->text, "10");
    h.Step();
    EXPECT_EQ(Fried(), 10.0);
    EXPECT_EQ(save().rawChicken, 90.0);
    // Ten were fried in this one batch, but the pieces shown stop at three.
    EXPECT_EQ(PiecesInFlight(), 3);
    // Placed at random over the basket; a frame into their flight they have only risen.
    for (const auto& [object, ref] : pool->pooledObjects) {
        const Vec3 p = ref.get()->position();
        EXPECT_GE(p.x, -2.0f);
        EXPECT_LE(p.x, 0.0f);
        EXPECT_GE(p.y, -4.3f);
        EXPECT_LE(p.y, -3.5f + 0.5f);
    }
}

TEST_F(OilBasketTest, ALargeStaffWithTheBuffFriesDoubleBatchesTwiceAsFast) {
    save().rawChicken = 1000.0;
    save().employeeCount = 60;
    save().buffLeftDays[1] = 1;
    h.Step(60);
    // Double counting reaches 120 in 60 frames, and the next frame fries 60 x 2 = 120 at once.
    EXPECT_EQ(Fried(), 0.0);
    h.Step();
    EXPECT_EQ(Fried(), 120.0);
}

TEST_F(OilBasketTest, APauseStopsTheEmployeesButNotTheHeldBasket) {
    save().employeeCount = 1;
    h.Step(30);
    const float employees = save().employeeChickenMake;
    popups->PopupWithPause(objectIndex::alertPopup);
    EXPECT_TRUE(basket->isGamePaused);
    h.Step(50);
    EXPECT_EQ(save().employeeChickenMake, employees);
    EXPECT_EQ(save().chickenMake, 0.0f);
    popups->HidePopup(objectIndex::alertPopup, true);
    EXPECT_FALSE(basket->isGamePaused);
    h.Step(10);
    // The counter goes on from its value before the pause, one a frame, so a pause costs no
    // progress.
    EXPECT_EQ(save().employeeChickenMake, employees + 10.0f);
}

TEST_F(OilBasketTest, TheOilGradeFollowsTheStoredCount) {
    save().fryingChickenCountForOil = 250.0;
    basket->UpdateOilStatus();
    EXPECT_EQ(save().oilStatus, 1);
    EXPECT_EQ(basket->oilStatusText->GetComponent<Localize>()->term(), OilBasketScript::OilTerm(1));
    // Colours run the opposite way to the grades, index 4 minus grade: grade 1 takes colour 3 and
    // the best grade, 4, takes colour 0. A higher stored count means a lower grade.
    EXPECT_EQ(basket->oilStatusText->GetComponent<Text>()->color, basket->oilColors[3]);
    EXPECT_EQ(basket->oilImage->color, basket->oilColors[3]);
    save().fryingChickenCountForOil = 0.0;
    basket->UpdateOilStatus();
    EXPECT_EQ(save().oilStatus, 4);
    EXPECT_EQ(basket->oilImage->color, basket->oilColors[0]);
    EXPECT_STREQ(OilBasketScript::OilTerm(1), "\xed\x95\x98");
}

TEST_F(OilBasketTest, TheOilNoticePausesTheShopAndCountsForTheOilQuest) {
    EXPECT_EQ(save().questProgress[QuestIndexEnum::ChangeOil], 0.0);
    basket->RequestChangeOil();
    EXPECT_TRUE(IsOpen(objectIndex::alertPopup));
    EXPECT_TRUE(basket->isGamePaused);
    EXPECT_EQ(popups->arguments,
              (std::vector<std::string>{"oilAutoManagementTitle", "oilAutoManagementContent"}));
    EXPECT_EQ(save().questProgress[QuestIndexEnum::ChangeOil], 1.0);
    // A second request counts again even though the first notice is still open.
    basket->RequestChangeOil();
    EXPECT_EQ(save().questProgress[QuestIndexEnum::ChangeOil], 2.0);
}

TEST_F(OilBasketTest, APieceFliesUpForOneSecondFromWhereItWasPlacedThenReturns) {
    save().chickenMakeLevel = 120;  // a batch every other frame
    PressBasket();
    h.Step();
    ASSERT_EQ(PiecesInFlight(), 1);
    GameObject* piece = pool->pooledObjects.begin()->second.get();
    EXPECT_EQ(piece->parent(), basket->gameObject()->parent());
    // Released at once so that no second piece starts and this one can be followed through its 60
    // frames.
    ReleaseBasket();
    const float startY = piece->localPosition.y;
    h.Step(30);
    EXPECT_GT(piece->localPosition.y, startY + 100.0f);
    h.Step(30);
    EXPECT_FALSE(piece->activeSelf());
    EXPECT_EQ(piece->parent()->name, ObjectPooler::kGroupName);
    // Handed out again, it starts from its new place.
    PressBasket();
    h.Step();
    GameObject* again = pool->pooledObjects.begin()->second.get();
    // The pool hands out the same object, so its height from the last flight must not carry over
    // into the new one.
    EXPECT_EQ(again, piece);
    EXPECT_LT(again->localPosition.y, 200.0f);
}

}  // namespace
}  // namespace fry
