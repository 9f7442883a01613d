/*
 * Makes customers, walks them down the street and lets them buy in a shop built by the fixture,
 * reading the results from the shared save. CustomerTest covers their arrival, walk and pauses;
 * PurchaseTest builds on it with a clock and one figure that buys again and again through BuyOnce.
 * Sales change the like points, which in turn decide who buys, so loops set them afresh before a
 * sale. Random results are checked as ranges, or as shares over thousands of tries.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ShopFixture.h"
#include "engine/Tweens.h"

namespace fry {
namespace {

class CustomerTest : public testing::ShopFixture {
  protected:
    void SetUp() override {
        ShopFixture::SetUp();
        BuildPopups();
        BuildPool();
        BuildBars();
        BuildCustomers();
        h.Step();
        // Stock comes after the first frame and is ample, because a shop with neither fried nor
        // raw chicken ends its day and would stop the street in the middle of a test.
        save().friedChicken = 1000.0;
        save().rawChicken = 1000.0;
    }
};

TEST_F(CustomerTest, TheWaitFollowsTheLikePointsAndIsZippedBelowAThirdOfASecond) {
    struct Case {
        int likePoint;
        float waitingTime;
        float zipped;
    };
    // The wait is 200 divided by the like points: 25 gives 8 seconds and 2000 gives 0.1. At that
    // last wait one figure stands for 3 customers.
    const Case cases[] = {{25, 8.0f, 1.0f}, {100, 2.0f, 1.0f}, {200, 1.0f, 1.0f}, {2000, 0.1f, 3.0f}};
    for (const Case& c : cases) {
        save().likePoint = c.likePoint;
        h.Step();
        EXPECT_FLOAT_EQ(customers->waitingTime, c.waitingTime) << c.likePoint;
        GameObject* figure = customers->CreateCustomer();
        ASSERT_NE(figure, nullptr);
        EXPECT_FLOAT_EQ(figure->GetComponent<CustomerScript>()->myZippedRate, c.zipped) << c.likePoint;
    }
}

TEST_F(CustomerTest, CustomersComeAtTheRateOfTheLikePoints) {
    save().likePoint = 100;
    h.Step();
    popups->ResumeGame();
    EXPECT_EQ(FiguresOnStreet().size(), 1u);  // at once
    // At 100 like points the wait is 2 seconds, so the second figure must come between 1.95 and
    // 2.05.
    h.StepSeconds(1.95);
    EXPECT_EQ(FiguresOnStreet().size(), 1u);
    h.StepSeconds(0.1);
    EXPECT_EQ(FiguresOnStreet().size(), 2u);

    popups->PauseGame();
    save().likePoint = 2000;
    h.Step();
    popups->ResumeGame();  // a restart makes a customer at once
    EXPECT_EQ(FiguresOnStreet().size(), 3u);
    // The wait of 0.1 seconds is stretched by the zipped rate of 3, so figures come 0.3 seconds
    // apart: the fourth by 0.31 and the fifth by 0.61.
    h.StepSeconds(0.31);
    EXPECT_EQ(FiguresOnStreet().size(), 4u);
    h.StepSeconds(0.3);
    EXPECT_EQ(FiguresOnStreet().size(), 5u);
}

TEST_F(CustomerTest, StartAndStopAreIdempotent) {
    // Stopping with nothing running must leave the routine count alone, and a second start must
    // add neither a routine nor another immediate figure. Callers can therefore start and stop
    // without tracking the state.
    const int before = rt().routines().Count();
    customers->StopCreateCustomers();
    EXPECT_EQ(rt().routines().Count(), before);
    customers->StartCreateCustomers();
    customers->StartCreateCustomers();
    EXPECT_EQ(rt().routines().Count(), before + 1);
    EXPECT_EQ(FiguresOnStreet().size(), 1u);
}

TEST_F(CustomerTest, FiguresEnterAtTheStreetsStartWithinItsBand) {
    for (int i = 0; i < 20; ++i) {
        GameObject* figure = customers->CreateCustomer();
        const Vec3 p = figure->position();
        EXPECT_FLOAT_EQ(p.x, -3.22f);
        EXPECT_GE(p.y, -2.5f - 1e-4f);
        EXPECT_LE(p.y, -1.5f + 1e-4f);
        // Depth is tied to the height in the band, from -25 at y = -2.5 to -15 at y = -1.5, so a
        // change to one has to carry the other along.
        EXPECT_FLOAT_EQ(p.z, 10.0f * p.y);
    }
    EXPECT_NEAR(customers->lowY, -2.5f, 1e-4f);
    EXPECT_NEAR(customers->highY, -1.5f, 1e-4f);
}

TEST_F(CustomerTest, TheWalkingStateFollowsTheSpeedsThird) {
    std::map<int, int> paces;
    for (int i = 0; i < 300; ++i) {
        CustomerScript* c = TakeFigure(i % 2 == 0);
        c->InitSpeed(0.01f, 0.03f);
        const int state = std::stoi(c->animator->state());
        // The animator state is a number written as text: the figure's base id plus its pace. Ids
        // are multiples of 3, so base 6 owns states 6, 7 and 8 and never runs into its neighbour.
        const int pace = state - c->targetAnimId;
        ASSERT_GE(pace, 0);
        ASSERT_LE(pace, 2);
        // The range from 0.01 to 0.03 splits into thirds at about 0.0167 and 0.0233, and a
        // figure's pace is the third its speed falls in. The small margin absorbs float rounding
        // at the borders.
        const float third = 0.02f / 3.0f;
        EXPECT_GE(c->speed, 0.01f + third * static_cast<float>(pace) - 1e-6f);
        EXPECT_LE(c->speed, 0.01f + third * static_cast<float>(pace + 1) + 1e-6f);
        EXPECT_EQ(c->targetAnimId % 3, 0);
        EXPECT_LT(c->targetAnimId, c->isMale ? 21 : 18);
        ++paces[pace];
    }
    // Without this check the loop would also pass if one pace were never chosen.
    EXPECT_EQ(paces.size(), 3u);
}

TEST_F(CustomerTest, FiguresAreDrawnSmallerOnceTheBuildingGrows) {
    CustomerScript* before = TakeFigure();
    EXPECT_EQ(before->gameObject()->localScale, Vec3(1.0f, 1.0f, 1.0f));
    save().building = 1;
    CustomerScript* after = TakeFigure(false);
    EXPECT_EQ(after->gameObject()->localScale, Vec3(0.75f, 0.75f, 1.0f));
    EXPECT_EQ(after->gameObject()->tag, "customer");
}

TEST_F(CustomerTest, AFigureBuysOnceAtTheCounterAndLeavesAtTheEndOfTheStreet) {
    save().friedChicken = 50.0;
    save().rawChicken = 50.0;
    save().likePoint = 600;  // everyone buys
    CustomerScript* c = TakeFigure();
    c->speed = 0.02f;
    EXPECT_TRUE(c->canBuy);
    // Kept in a local because the figure drops its own pointer when it leaves, while the bubble is
    // still inspected afterwards.
    GameObject* bubble = c->speechBubble;
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->parent()->name, "SpeechBubbleCanvas");
    EXPECT_EQ(bubble->localScale.x, 0.0f);
    // From -3.22 at 0.02 a frame the counter at -1 is 111 frames away, so 105 frames must sell
    // nothing. The loop then allows the few that remain and stops at the frame of the sale, which
    // pins the place to within one step past -1.
    h.Step(105);
    EXPECT_EQ(save().sellingChickenCount, 0);
    for (int i = 0; i < 10 && save().sellingChickenCount == 0; ++i) {
        h.Step();
    }
    const int sold = save().sellingChickenCount;
    EXPECT_GE(sold, 1);
    const float x = c->gameObject()->position().x;
    EXPECT_GE(x, -1.0f);
    EXPECT_LT(x, -1.0f + 0.02f);
    EXPECT_FALSE(c->canBuy);
    // Another 100 frames past the counter must not sell again, since canBuy is now false.
    h.Step(100);
    EXPECT_EQ(save().sellingChickenCount, sold);
    EXPECT_EQ(bubble->localScale.x, 1.0f);
    h.Step(125);  // past 3.5
    EXPECT_FALSE(c->gameObject()->activeSelf());
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_EQ(c->speechBubble, nullptr);
    EXPECT_EQ(customers->crowdSize(), 0u);
}

TEST_F(CustomerTest, APauseFreezesFiguresInPlace) {
    CustomerScript* c = TakeFigure();
    h.Step(10);
    popups->PopupWithPause(objectIndex::alertPopup);
    const float x = c->gameObject()->position().x;
    h.Step(60);
    EXPECT_EQ(c->gameObject()->position().x, x);
    // Hiding with true also resumes the game, so a single frame is enough to see the figure move
    // on from where it stood.
    popups->HidePopup(objectIndex::alertPopup, true);
    h.Step();
    EXPECT_GT(c->gameObject()->position().x, x);
}

TEST(CustomerPurchase, TheShareOfBuyersFollowsTheLikePoints) {
    // Below 200 the share is 30 + likePoint / 5 in whole numbers, so 199 gives 69; from 200 on it
    // is 70 + likePoint / 20, which jumps to 80 and passes 100 beyond 600. At -500 the floor of 20
    // holds.
    const std::pair<int, int> cases[] = {{25, 35},   {100, 50},   {199, 69}, {200, 80},
                                         {600, 100}, {1000, 120}, {-500, 20}};
    for (const auto& [likePoint, percent] : cases) {
        EXPECT_EQ(CustomerScript::BuyPercentage(likePoint), percent) << likePoint;
    }
}

class PurchaseTest : public CustomerTest {
  protected:
    void SetUp() override {
        CustomerTest::SetUp();
        BuildClock();
        h.Step();
        // A million pieces outlast thousands of sales, so the loops below never sell out unless a
        // test lowers the stock itself.
        save().friedChicken = 1e6;
        save().rawChicken = 1e6;
        figure = TakeFigure();
    }
    // The figure at the counter buys again, standing for `zipped` customers, with its
    // bubble silent before.
    void BuyOnce(float zipped = 1.0f) {
        // Cleared before Buy, so that a remark found afterwards belongs to this purchase and a
        // silent bubble means nobody bought.
        figure->speechBubble->GetComponent<SpeechBubbleScript>()
            ->targetText->GetComponent<Localize>()
            ->SetTerm("");
        figure->myZippedRate = zipped;
        figure->Buy();
    }
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and terms with further text after the prefix count too.
    bool Said(const std::string& prefix) const { return BubbleTerm(figure).rfind(prefix, 0) == 0; }

    CustomerScript* figure = nullptr;
};

TEST_F(PurchaseTest, ANewShopSellsToAboutHalfItsFiguresAtTwiceThePrice) {
    int buyers = 0;
    const int figures = 2000;
    for (int i = 0; i < figures; ++i) {
        // Each buyer adds 2 like points; left to pile up, they would lift the share of buyers
        // above the 50 % being measured.
        save().likePoint = 100;
        const double gold = save().gold;
        BuyOnce();
        if (save().gold > gold) {
            ++buyers;
            EXPECT_EQ(save().gold - gold, 32000.0);
            EXPECT_EQ(save().likePoint, 102);
            EXPECT_TRUE(Said("customerSayPerfect"));
        } else {
            EXPECT_EQ(BubbleTerm(figure), "");
        }
    }
    // Buy clears canBuy but does not consult it, as this one figure has just sold many times over.
    // Buying once per walk depends on the code that calls Buy.
    EXPECT_FALSE(figure->canBuy);
    // At 50 % over 2000 figures the usual spread is about 0.011, so 0.04 leaves ample room for
    // chance.
    EXPECT_NEAR(static_cast<double>(buyers) / figures, 0.50, 0.04);
    EXPECT_EQ(save().sellingChickenCount, buyers);
    EXPECT_EQ(save().questProgress[QuestIndexEnum::SellingChickenCount], buyers);
    EXPECT_EQ(save().questProgress[QuestIndexEnum::TotalRevenue], 32000.0 * buyers);
    EXPECT_EQ(save().questProgress[QuestIndexEnum::EarningLike], 2.0 * buyers);
}

TEST_F(PurchaseTest, AZippedFigureBringsItsRoundedNumberOfCustomers) {
    // At 400 like points P = 90 and every buyer takes one piece.
    struct Case {
        float zipped;
        int fewer;  // pieces without the remainder's buyer
        double moreShare;
    };
    // The zipped rate is rounded with halves going to the even number, then multiplied by P. 2.5
    // becomes 2, and 2 x 90 = 180 means one sure buyer and an 80 % chance of a second. 3.5 becomes
    // 4, and 360 means three sure and 60 % for a fourth.
    const Case cases[] = {{2.5f, 1, 0.8}, {3.5f, 3, 0.6}, {1.0f, 0, 0.9}};
    for (const Case& c : cases) {
        int more = 0;
        const int figures = 2000;
        for (int i = 0; i < figures; ++i) {
            save().likePoint = 400;
            const int before = save().sellingChickenCount;
            BuyOnce(c.zipped);
            const int pieces = save().sellingChickenCount - before;
            ASSERT_TRUE(pieces == c.fewer || pieces == c.fewer + 1) << c.zipped << ": " << pieces;
            more += pieces == c.fewer + 1 ? 1 : 0;
        }
        EXPECT_NEAR(static_cast<double>(more) / figures, c.moreShare, 0.04) << c.zipped;
    }
}

TEST_F(PurchaseTest, PopularShopsSellSeveralPiecesPerBuyer) {
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        save().likePoint = 1000;  // k = 5: 1 to 4 pieces
        const int before = save().sellingChickenCount;
        // Called directly to skip the draw for who buys, so the number of pieces is the only thing
        // that varies.
        figure->BuyChickenNormal(1);
        seen.insert(save().sellingChickenCount - before);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(PurchaseTest, TheChefsLikeEventComesWithItsChance) {
    save().chefLevel = 25;  // 4.5 % cut to 4 %
    int events = 0;
    const int figures = 5000;
    for (int i = 0; i < figures; ++i) {
        save().likePoint = 100;
        BuyOnce();
        events += Said("ChefLikeEvent") ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(events) / figures, 0.04, 0.012);
}

TEST_F(PurchaseTest, ALikeEventRaisesTheLikePointsAndCountsOnce) {
    save().chefLevel = 70;  // 20 %, times 5 customers: one event for sure
    save().building = 2;    // like bonus 100 %: 2 + 2
    save().likePoint = 100;
    save().oilStatus = 2;  // the ordinary buyers change nothing
    BuyOnce(5.0f);
    EXPECT_TRUE(Said("ChefLikeEvent"));
    EXPECT_EQ(save().likePoint, 104);
    // The event adds 1 to this quest although it brought 4 like points, whereas an ordinary
    // buyer's gain is counted in full.
    EXPECT_EQ(save().questProgress[QuestIndexEnum::EarningLike], 1.0);
}

TEST_F(PurchaseTest, TheLastPieceSoldByTheEventLeavesTheOthersWithNothing) {
    save().chefLevel = 70;
    save().likePoint = 100;
    save().friedChicken = 1.0;
    // Raw chicken is left, so running out of fried pieces is a shortage and not the end of the
    // day; the popup must stay closed.
    save().rawChicken = 10.0;
    BuyOnce(5.0f);
    EXPECT_EQ(save().friedChicken, 0.0);
    EXPECT_EQ(save().likePoint, 101);  // +2 for the event, then -(102 / 100)
    EXPECT_TRUE(Said("customerSayNoStock"));
    EXPECT_FALSE(IsOpen(objectIndex::endOfMonthPopup));
}

TEST_F(PurchaseTest, NothingFriedCostsAHundredthOfTheLikePoints) {
    // The loss is the like points divided by 100 in whole numbers: 300 loses 3, 150 loses 1 and 99
    // loses nothing. It is taken once per call: at 300, P = 85 and three customers make at least
    // two buyers, yet the loss is still 3.
    const std::pair<int, int> cases[] = {{300, 297}, {150, 149}, {99, 99}};
    for (const auto& [before, after] : cases) {
        save().friedChicken = 0.0;
        save().likePoint = before;
        figure->speechBubble->localScale = Vec3(0.0f, 0.0f, 1.0f);
        BuyOnce(3.0f);  // P >= 49: at least one buyer
        EXPECT_EQ(save().likePoint, after) << before;
        EXPECT_TRUE(Said("customerSayNoStock"));
        h.Step(40);
        EXPECT_EQ(figure->speechBubble->localScale.x, 1.0f);
    }
}

TEST_F(PurchaseTest, TheOilGradeMovesTheLikePoints) {
    struct Case {
        int oil;
        int building;
        int likeBuffDays;
        int change;
        double earned;
        const char* remark;
    };
    // The grades 0 to 4 change the like points by -3, -1, 0, 1 and 2. Bonuses are summed before
    // they multiply: grade 4 with building 2 (+100 %) and the buff (+300 %) gives 2 x (1 + 1 + 3)
    // = 10. Losses leave the earned count at 0.
    const Case cases[] = {
        {0, 0, 0, -3, 0.0, "customerSayBad"},      {1, 0, 0, -1, 0.0, "customerSayBad"},
        {2, 0, 0, 0, 0.0, "customerSayNormal"},    {3, 0, 0, 1, 1.0, "customerSayGood"},
        {3, 3, 1, 6, 6.0, "customerSayGood"},      {4, 0, 0, 2, 2.0, "customerSayPerfect"},
        {4, 2, 1, 10, 10.0, "customerSayPerfect"},
    };
    for (const Case& c : cases) {
        save().oilStatus = static_cast<std::int16_t>(c.oil);
        save().building = c.building;
        save().buffLeftDays[2] = c.likeBuffDays;
        save().likePoint = 600;  // one buyer for sure
        save().questProgress[QuestIndexEnum::EarningLike] = 0.0;
        BuyOnce();
        EXPECT_EQ(save().likePoint, 600 + c.change) << c.oil << "/" << c.building;
        EXPECT_EQ(save().questProgress[QuestIndexEnum::EarningLike], c.earned);
        EXPECT_TRUE(Said(c.remark)) << BubbleTerm(figure);
    }
}

TEST_F(PurchaseTest, ThePriceRisesWithTheBuildingTheChefAndTheBuff) {
    struct Case {
        int building;
        int chefLevel;
        int priceBuffDays;
        double revenue;
    };
    // Bonuses add up on a base of 16000 x 2 and do not multiply each other. The last case has +500
    // % from the building and +500 % from the chef, so 16000 x 12 = 192000.
    const Case cases[] = {
        {0, 0, 0, 32000.0},
        {1, 0, 0, 48000.0},            // +100 %
        {0, 10, 0, 32000.0 + 6400.0},  // +40 %
        {0, 0, 2, 32000.0 + 48000.0},  // +3 x
        {4, 70, 0, 16000.0 * (2 + 5 + 5)},
    };
    for (const Case& c : cases) {
        save().building = c.building;
        save().chefLevel = c.chefLevel;
        save().buffLeftDays[3] = c.priceBuffDays;
        save().likePoint = 100;  // one piece per buyer
        const double gold = save().gold;
        figure->BuyChickenNormal(1);
        EXPECT_EQ(save().gold - gold, std::nearbyint(c.revenue)) << c.building << "/" << c.chefLevel;
    }
}

TEST_F(PurchaseTest, ASaleNeverSellsMoreThanIsFried) {
    save().friedChicken = 3.0;
    save().rawChicken = 0.0;
    save().likePoint = 100;
    figure->BuyChickenNormal(5);
    EXPECT_EQ(save().sellingChickenCount, 0);  // reset by the end of the day
    // Five buyers find three pieces, and those three go into the best day before the daily count
    // is reset.
    EXPECT_EQ(save().sellingChickenMaxCount, 3);
    EXPECT_EQ(save().friedChicken, 0.0);
    EXPECT_TRUE(IsOpen(objectIndex::endOfMonthPopup));
}

TEST_F(PurchaseTest, SellingOutRaisesTheBestDayWhenTodayMatchesIt) {
    // Matching the best day lifts it by 15 %: 40 becomes 46, and 5 becomes 5.75, raised to 6. Zero
    // still goes up to 1.
    const std::pair<int, int> cases[] = {{40, 46}, {5, 6}, {0, 1}};
    for (const auto& [best, raised] : cases) {
        save().sellingChickenMaxCount = best;
        save().sellingChickenCount = best;
        save().friedChicken = 0.0;
        save().rawChicken = 0.0;
        BuyOnce();
        EXPECT_EQ(save().sellingChickenMaxCount, raised) << best;
        EXPECT_EQ(save().sellingChickenCount, 0);
        EXPECT_TRUE(IsOpen(objectIndex::endOfMonthPopup));
        // Closed again so that the next case has to open it anew.
        popups->HidePopup(objectIndex::endOfMonthPopup, false);
    }
}

TEST_F(PurchaseTest, ASoldOutShopEndsTheDayAndFreezesTheStreet) {
    save().friedChicken = 1.0;
    save().rawChicken = 0.0;
    // At 600 the share is 100 %, so the figure is sure to take the last piece when it reaches the
    // counter.
    save().likePoint = 600;
    popups->ResumeGame();
    CustomerScript* c = TakeFigure();
    h.Step(120);
    EXPECT_TRUE(IsOpen(objectIndex::endOfMonthPopup));
    EXPECT_FALSE(c->isPlay);
    EXPECT_FALSE(customers->createCustomerCoroutine);
    EXPECT_EQ(save().inGameTime, 1800);
}

}  // namespace
}  // namespace fry
