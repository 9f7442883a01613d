/*
 * Plays the shop popup through its buttons and checks what the three tabs, buffs, exchange and
 * marketing, do to the record and show on screen. A test prepares a record, opens the popup on it
 * with OpenShopPopup, presses buttons by object name and then reads the live record through
 * save(). Expected prices and pays are mostly written out as numbers, so a change of balance shows
 * up here. Tests that go through several records end one round's game before the next begins.
 */
#include <gtest/gtest.h>

#include <string>

#include "PanelsFixture.h"
#include "core/ToStringWithUnit.h"
#include "scenes/PanelKit.h"
#include "state/BalanceTables.h"
#include "state/QuestIndexEnum.h"
#include "ui/UiManager.h"

namespace fry {
namespace {

using testing::PanelsFixture;

constexpr const char* kOn = PanelKit::kSmallEnabled;
constexpr const char* kOff = PanelKit::kSmallDisabled;

class ShopPanelsTest : public PanelsFixture {
  protected:
    // Opens the game on the record and the popup over it. An empty tab name keeps the tab the
    // popup starts on; "Exchange" presses ExchangeTabButton and waits for ExchangeTab to be shown.
    // A failed ASSERT leaves this helper alone, so the calling test still runs on.
    void OpenShopPopup(const MainSave& record, const std::string& tab = "") {
        Open(record);
        Press("ShopButton");
        ASSERT_TRUE(IsOpen(objectIndex::shopPopup));
        if (!tab.empty()) {
            Press(tab + "TabButton");
            ASSERT_TRUE(Shown(tab + "Tab"));
        }
    }
    std::string Button(const std::string& kind, int i) const { return kind + "Button" + std::to_string(i); }
    // The text under a card of the tab: "<Card><i>/<path>".
    std::string CardText(const std::string& card, int i, const std::string& path) const {
        // Neither lookup is checked for null, so the card, the path and a Text on that child must
        // all exist.
        return Object(card + std::to_string(i))->FindChild(path)->GetComponent<Text>()->text;
    }
};

TEST_F(ShopPanelsTest, ABuffWithExactlyFiveCrystalsTurnsTheWholeGroupOff) {
    MainSave record = Record();
    // Five crystals are the price of one buff. The purchase leaves 0, so all four buttons must
    // change their picture, not just the pressed one.
    record.crystal = 5;
    OpenShopPopup(record);
    ASSERT_TRUE(Shown("BuffTab"));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Shows(Button("Buff", i), kOn)) << i;
        EXPECT_TRUE(Usable(Button("Buff", i))) << i;
    }
    // Forgets the sounds made while opening the popup, so that the count below belongs to this
    // purchase.
    h().audio().ClearCalls();
    Press("BuffButton2");
    EXPECT_EQ(save().crystal, 0);
    EXPECT_EQ(save().buffLeftDays[2], 7);
    EXPECT_EQ(save().buffLeftDays[0], 0);
    EXPECT_EQ(h().audio().PlayCount("purchase"), 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Shows(Button("Buff", i), kOff)) << i;
    }
    // The top bar shows the buff with its days.
    EXPECT_TRUE(Shown("Buff2"));
    EXPECT_EQ(UiManager::instance->buffTexts[2]->text, "7");

    // With four crystals left nothing more is bought.
    save().crystal = 4;
    Press("BuffButton0");
    EXPECT_EQ(save().crystal, 4);
    EXPECT_EQ(save().buffLeftDays[0], 0);
}

TEST_F(ShopPanelsTest, TwoFryingBuffsInARowGiveFourteenDays) {
    MainSave record = Record();
    // 12 - 5 = 7 crystals still pay for a second buff, and 7 - 5 = 2 do not. The days add up, 7 +
    // 7 = 14, instead of starting again at 7.
    record.crystal = 12;
    OpenShopPopup(record);
    Press("BuffButton0");
    EXPECT_TRUE(Shows("BuffButton1", kOn));  // seven crystals buy another
    Press("BuffButton0");
    EXPECT_EQ(save().crystal, 2);
    EXPECT_EQ(save().buffLeftDays[0], 14);
    EXPECT_EQ(UiManager::instance->buffTexts[0]->text, "14");
    EXPECT_TRUE(Shows("BuffButton3", kOff));
}

TEST_F(ShopPanelsTest, WithFourCrystalsTheBuffsCannotBeBoughtFromTheStart) {
    MainSave record = Record();
    record.crystal = 4;
    OpenShopPopup(record);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Shows(Button("Buff", i), kOff)) << i;
        // The press further down goes to a button that is already unusable, so it must leave both
        // the crystals and the days as they were.
        EXPECT_FALSE(Usable(Button("Buff", i))) << i;
    }
    Press("BuffButton1");
    EXPECT_EQ(save().crystal, 4);
    EXPECT_EQ(save().buffLeftDays[1], 0);
}

TEST_F(ShopPanelsTest, TheExchangeOffersShowTheirPayAndPrice) {
    // The pays fit the best sales times the chicken price, times 1, 3.5 and 13, with 0 sales
    // counting as 10, and cut rather than rounded to one decimal. 10 * 16000 = 160,000 gives
    // "160.0 k", and 13 times that, 2,080,000, gives "2.0 m". 40 * 59000 = 2,360,000 gives "2.3
    // m".
    struct Case {
        std::int32_t bestSales;
        std::int32_t chickenPrice;
        const char* pays[3];
    };
    const Case cases[] = {{0, 16000, {"160.0 k", "560.0 k", "2.0 m"}},
                          {25, 16000, {"400.0 k", "1.4 m", "5.2 m"}},
                          {40, 59000, {"2.3 m", "8.2 m", "30.6 m"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bestSales);
        MainSave record = Record();
        record.crystal = 30;
        record.sellingChickenMaxCount = c.bestSales;
        record.chickenPrice = c.chickenPrice;
        OpenShopPopup(record, "Exchange");
        for (int i = 0; i < 3; ++i) {
            // The crystal price comes from the balance table, so it may be retuned without
            // touching this test, while the pays above are fixed texts.
            const auto& offer = BalanceTables::Current().exchangeOffers.at(static_cast<std::size_t>(i));
            EXPECT_EQ(CardText("ExchangeCard", i, "Gold"), c.pays[i]) << i;
            EXPECT_EQ(CardText("ExchangeCard", i, "Crystals"),
                      ToStringWithUnit::GetValueWithUnit(offer.crystals));
            EXPECT_TRUE(Shows(Button("Exchange", i), record.crystal >= offer.crystals ? kOn : kOff)) << i;
        }
        // Drops this round's game, so that the next case opens one of its own from its own record.
        game.reset();
    }
}

TEST_F(ShopPanelsTest, AnExchangeWithExactlyItsCrystalsPaysGoldThatIsNotRevenue) {
    MainSave record = Record();
    // Ten crystals are exactly the first offer's price, which tests the edge of "enough". The
    // offer pays 160,000, so 1,000 gold becomes 161,000.
    record.crystal = 10;
    record.gold = 1000.0;
    OpenShopPopup(record, "Exchange");
    EXPECT_TRUE(Shows("ExchangeButton0", kOn));
    // Taken before the press: the gold must grow while both revenue figures stay put.
    const double revenue = save().monthlyRevenue;
    const double daily = save().dailyRevenue;
    Press("ExchangeButton0");
    EXPECT_EQ(save().crystal, 0);
    EXPECT_EQ(save().gold, 161000.0);
    EXPECT_EQ(save().monthlyRevenue, revenue);
    EXPECT_EQ(save().dailyRevenue, daily);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shows(Button("Exchange", i), kOff)) << i;
    }
    EXPECT_TRUE(Saved(&MainSave::crystal));
    EXPECT_TRUE(Saved(&MainSave::gold));

    // Too few crystals: nothing happens.
    Press("ExchangeButton0");
    EXPECT_EQ(save().gold, 161000.0);
}

TEST_F(ShopPanelsTest, MarketingIsPricedWithTheBuildingsDiscount) {
    // Building 0 pays the full 100,000, building 3 pays 20 percent less and building 4 pays 30
    // percent less. The text on the card and the gold really taken are checked separately.
    struct Case {
        std::int32_t building;
        const char* cost;
        double paid;
    };
    for (const Case c :
         {Case{0, "100.0 k", 100000.0}, Case{3, "80.0 k", 80000.0}, Case{4, "70.0 k", 70000.0}}) {
        SCOPED_TRACE(c.building);
        MainSave record = Record();
        record.building = c.building;
        record.buildingMax = 4;
        // Exactly the undiscounted price, so the first button is on in all three cases, and far
        // below the 1,000,000 of the second, which stays off.
        record.gold = 100000.0;
        OpenShopPopup(record, "Marketing");
        EXPECT_EQ(CardText("MarketingCard", 0, "MarketingButton0/Price"), c.cost);
        EXPECT_EQ(CardText("MarketingCard", 0, "Like"), "+10");
        EXPECT_TRUE(Shows("MarketingButton0", kOn));
        EXPECT_TRUE(Shows("MarketingButton1", kOff));
        // Likes and cost are compared with their values before the press, so the test does not
        // depend on what the record starts with.
        const int like = save().likePoint;
        const double cost = save().monthlyCost;
        Press("MarketingButton0");
        EXPECT_EQ(save().gold, 100000.0 - c.paid);
        EXPECT_EQ(save().likePoint, like + 10);
        EXPECT_EQ(save().monthlyCost, cost + c.paid);
        EXPECT_EQ(save().questProgress[QuestIndexEnum::MarketingCount], 1.0);
        // The picture follows the money in the very next frame.
        h().Step();
        // The gold left is 0, 20,000 or 30,000, below 100,000 in all three cases, so the button
        // must have gone off.
        EXPECT_EQ(Shows("MarketingButton0", kOn), save().gold >= 100000.0);
        game.reset();
    }
}

TEST_F(ShopPanelsTest, TheBaseMarketingPriceDecidesAlsoWhenTheDiscountWouldBeAffordable) {
    MainSave record = Record();
    record.building = 4;
    // 75,000 would cover the discounted 70,000 but not the base price of 100,000, and the base
    // price decides whether the button works.
    record.gold = 75000.0;
    OpenShopPopup(record, "Marketing");
    EXPECT_EQ(CardText("MarketingCard", 0, "MarketingButton0/Price"), "70.0 k");
    EXPECT_TRUE(Shows("MarketingButton0", kOff));
    Press("MarketingButton0");
    EXPECT_EQ(save().gold, 75000.0);
    EXPECT_EQ(save().questProgress[QuestIndexEnum::MarketingCount], 0.0);
}

TEST_F(ShopPanelsTest, EachMarketingPurchaseCounts) {
    MainSave record = Record();
    // Enough for one large and two small purchases, with 800,000 left over. The quest counts
    // purchases, not gold, so it reaches 3. The last 20 likes are the two small purchases' 10
    // each.
    record.gold = 2000000.0;
    OpenShopPopup(record, "Marketing");
    Press("MarketingButton1");
    Press("MarketingButton0");
    Press("MarketingButton0");
    EXPECT_EQ(save().questProgress[QuestIndexEnum::MarketingCount], 3.0);
    EXPECT_EQ(save().gold, 2000000.0 - 1000000.0 - 2 * 100000.0);
    EXPECT_EQ(save().likePoint, 100 + 120 + 20);
}

TEST_F(ShopPanelsTest, TheShopTabsSwitchLikeTheManagementTabs) {
    Open(Record());
    Press("ShopButton");
    const char* tabs[] = {"Buff", "Exchange", "Marketing"};
    // Tab 1 is pressed twice in a row to show that pressing the open tab does not close it. The
    // cover lies on the tab buttons that are not chosen.
    for (int chosen : {2, 1, 1, 0}) {
        Press(std::string(tabs[chosen]) + "TabButton");
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Shown(std::string(tabs[i]) + "Tab"), i == chosen) << chosen << " " << i;
            EXPECT_EQ(Object(std::string(tabs[i]) + "TabButton")->FindChild("Cover")->activeSelf(),
                      i != chosen);
        }
    }
}

}  // namespace
}  // namespace fry
