/*
 * Drives the chicken purchase popup in a headless shop and checks the count, price, gold and stock
 * it leaves behind. A test sets up the player's record, opens the popup through Open, changes the
 * count by text, keys or slider, and presses the popup's own buttons. The limit is worked out from
 * the record on opening, so gold, price and best day must be in place first. Field, slider and
 * labels mirror one count, and ExpectAtRest checks that they agree. A new record's price is 7000,
 * so 100000 gold gives a limit of about 14.29, or 14 whole chickens.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "ShopUiFixture.h"
#include "core/ToStringWithUnit.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Runtime.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRuntime.h"
#include "management/ChickenBuyPopupScript.h"
#include "state/QuestIndexEnum.h"
#include "state/SaveManager.h"
#include "support/popups/PauseProbe.h"
#include "ui/PopupManager.h"

namespace fry {
namespace {

using testing::ShopUiFixture;

using testing::PauseProbe;

// GoogleTest builds a new fixture object for each test, but the rounds of a loop inside one test
// share the same record and popup.
class ChickenBuyPopupTest : public ::testing::Test {
  protected:
    ChickenBuyPopupScript* Popup() const {
        return ui.Slot(objectIndex::newChickenPopup)->GetComponent<ChickenBuyPopupScript>();
    }
    // Taking away the current gold and then adding the wanted amount leaves exactly `gold`,
    // whatever an earlier round left, debts included. Neither step shows up in the day's costs:
    // the purchase test opens with 100000 and still finds a dailyCost of just the 35000 it spent.
    // The record is filled before the popup opens because the limit is taken from it at that
    // moment.
    void Open(double gold, int bestDay = 0) {
        MainSave& record = SaveManager::PlayerData();
        record.MinusGoldWithoutAccounting(record.gold);
        record.AddGoldWithoutAccounting(gold);
        record.sellingChickenMaxCount = bestDay;
        ui.popups()->PopupWithPause(objectIndex::newChickenPopup);
        ui.Settle();
    }
    // The state every change must end in.
    void ExpectAtRest(const std::string& context) {
        ChickenBuyPopupScript* p = Popup();
        const double n = p->rawChickenCount;
        EXPECT_TRUE(std::isfinite(n)) << context;
        EXPECT_EQ(n, std::floor(n)) << context;
        // The count stays at 1 or more even when the limit is below 1 and nothing can be bought.
        // The upper bound and the slider position are skipped in that case, since no whole number
        // from 1 up would fit under the limit.
        EXPECT_GE(n, 1.0) << context;
        if (p->canBuyChicken >= 1.0) {
            EXPECT_LE(n, std::floor(p->canBuyChicken)) << context;
            // The slider holds the share of the unrounded limit, not of the whole number shown as
            // the maximum: 5 chickens at a limit of 14.2857 sit at 0.35.
            EXPECT_FLOAT_EQ(p->targetSlider->value(), static_cast<float>(n / p->canBuyChicken)) << context;
        }
        // An emptied field shows nothing and stands for 1.
        const std::string& shown = p->rawChickenInput->text();
        EXPECT_TRUE(shown == ChickenBuyPopupScript::DecimalText(n) || (shown.empty() && n == 1.0))
            << context << ": the field shows '" << shown << "'";
        EXPECT_EQ(p->rawChicken->text, ChickenBuyPopupScript::DecimalText(n)) << context;
        // The price follows the count rather than the field's text, so an emptied field still
        // shows the price of one chicken.
        EXPECT_EQ(p->cost->text,
                  ToStringWithUnit::GetValueWithUnit(n * SaveManager::PlayerData().rawChickenPrice))
            << context;
    }
    // Presses at a share of the slider's width, halfway down its image. The step between down and
    // up lets the press be handled on a frame of its own before the release arrives.
    void PressSliderAt(float fraction) {
        const Rect r = Popup()->targetSlider->GetComponent<Image>()->ScreenRect();
        const Vec2 at{r.x + r.width * fraction, r.y + r.height * 0.5f};
        h.PointerDown(at);
        h.Step();
        h.PointerUp(at);
        h.Step();
    }

    // ui is built from h, and members are constructed in declaration order, so h must stay
    // declared first. It is then also destroyed last, after the fixture that uses it.
    HeadlessRuntime h;
    ShopUiFixture ui{h};
};

TEST_F(ChickenBuyPopupTest, ANewRecordMayBuyFourteenAndStartsAtOne) {
    Open(100000.0);
    ChickenBuyPopupScript* p = Popup();
    EXPECT_DOUBLE_EQ(p->canBuyChicken, 100000.0 / 7000.0);
    EXPECT_EQ(p->maxRawChicken->text, "14");
    EXPECT_EQ(p->rawChickenCount, 1.0);
    // The slider's left end stands for one chicken, not for zero: 7000 / 100000 = 0.07 of the
    // limit.
    EXPECT_FLOAT_EQ(p->targetSlider->minValue(), static_cast<float>(7000.0 / 100000.0));
    EXPECT_FLOAT_EQ(p->targetSlider->value(), p->targetSlider->minValue());
    ExpectAtRest("opened");
}

// The most it says it can buy is the most the purchase takes: 142.86 affordable is 142.
TEST_F(ChickenBuyPopupTest, TheMostYouCanBuyIsTheMostThePurchaseTakes) {
    Open(1000000.0);
    ChickenBuyPopupScript* p = Popup();
    EXPECT_EQ(p->maxRawChicken->text, "142");
    // 1000000 / 7000 is 142.857, which would round to 143, so this entry tells a limit that is cut
    // down from one that is rounded.
    p->rawChickenInput->SetText("143");
    EXPECT_EQ(p->rawChickenCount, 142.0);
    EXPECT_EQ(p->rawChickenInput->text(), "142");
}

TEST_F(ChickenBuyPopupTest, TypedNumbersComeToRestWithinTheLimit) {
    Open(100000.0);
    ChickenBuyPopupScript* p = Popup();
    ui.TypeInto(p->rawChickenInput, "4");
    EXPECT_EQ(p->rawChickenCount, 4.0);
    // 4 chickens at 7000 each.
    EXPECT_EQ(p->cost->text, ToStringWithUnit::GetValueWithUnit(28000.0));
    ExpectAtRest("typed 4");
    ui.TypeInto(p->rawChickenInput, "20");
    EXPECT_EQ(p->rawChickenCount, 14.0);
    EXPECT_EQ(p->rawChickenInput->text(), "14");
    // "1e309" is beyond the range of a double, and the others are not usable counts. Which
    // characters the field lets through is left open here; only the state it settles in is
    // checked.
    for (const char* typed : {"1e309", "NaN", "-0", "한", "x"}) {
        ui.TypeInto(p->rawChickenInput, typed);
        ExpectAtRest(std::string("typed ") + typed);
    }
}

// What the player's keys leave in the field, and what the purchase then buys. A touch on the
// field selects its text; typing replaces the selection, Backspace takes it or the character
// before the caret. The limit here is 14.
TEST_F(ChickenBuyPopupTest, TheCountFieldHoldsWhatWasTypedAndBuysIt) {
    struct Case {
        std::vector<std::string> keys;  // "tap", "<bs>", "<end>", or text typed
        const char* field;
        double bought;
    };
    // A tap selects the opening "1", so "1", "2" replaces it and then appends, giving 12. With End
    // the selection is dropped and the caret goes behind the "1", so a single "2" also gives 12.
    // Backspace alone leaves the field empty, yet one chicken is bought. "0" and "x" are put back
    // to a visible 1, and "99" is pulled down to 14.
    const Case cases[] = {
        {{"tap", "5"}, "5", 5},
        {{"tap", "<bs>", "5"}, "5", 5},
        {{"tap", "<bs>"}, "", 1},
        {{"tap", "<bs>", "<bs>", "12"}, "12", 12},
        {{"tap", "<bs>", "5", "<bs>", "3"}, "3", 3},
        {{"tap", "1", "2"}, "12", 12},
        {{"tap", "<end>", "2"}, "12", 12},
        {{"tap", "<bs>", "99"}, "14", 14},
        {{"tap", "<bs>", "0"}, "1", 1},
        {{"tap", "<bs>", "x"}, "1", 1},
    };
    for (const Case& c : cases) {
        std::string keys;
        for (const std::string& k : c.keys) {
            keys += k + " ";
        }
        SCOPED_TRACE(keys);
        // Reopening resets the gold spent by the previous case and the count, but not the stock
        // that case bought.
        Open(100000.0);
        ChickenBuyPopupScript* p = Popup();
        for (const std::string& k : c.keys) {
            if (k == "tap") {
                h.Click(p->rawChickenInput->gameObject());
            } else if (k == "<bs>" || k == "<end>") {
                const KeyCode key = k == "<bs>" ? KeyCode::Backspace : KeyCode::End;
                h.runtime().PushInput(InputEvent::KeyDown(key));
                h.runtime().PushInput(InputEvent::KeyUp(key));
                h.Step();
            } else {
                h.Type(k);
            }
        }
        EXPECT_EQ(p->rawChickenInput->text(), c.field);
        EXPECT_EQ(p->rawChickenCount, c.bought);
        ExpectAtRest(keys);
        // Stock adds up from case to case, so the purchase is measured as a difference.
        const double before = SaveManager::PlayerData().rawChicken;
        ui.ClickIn(objectIndex::newChickenPopup, "Frame/BuyButton");
        EXPECT_FALSE(ui.IsOpen(objectIndex::newChickenPopup));
        EXPECT_EQ(SaveManager::PlayerData().rawChicken - before, c.bought);
        ui.Settle();
    }
}

TEST_F(ChickenBuyPopupTest, AnyTextSetInTheFieldComesToRestOnAWholeNumberWithinTheLimit) {
    Open(100000.0);
    ChickenBuyPopupScript* p = Popup();
    struct Case {
        const char* text;
        double expected;
    };
    // Fractions are cut, not rounded: "3.9" gives 3. Overflow keeps its sign, so "1e309" lands on
    // the limit and "-1e309" on 1, while "NaN" and text without a number give 1. Blanks around a
    // number are accepted.
    const Case cases[] = {
        {"0", 1},
        {"-5", 1},
        {"abc", 1},
        {"3.9", 3},
        {"14", 14},
        {"20", 14},
        {"1e309", 14},
        {"-1e309", 1},
        {"NaN", 1},
        {"-0", 1},
        {"치킨", 1},
        {"Infinity", 14},
        {"999999999999999999999999", 14},
        {"7", 7},
        {" 5 ", 5},
        {"14.99", 14},
        {"", 1},
    };
    for (const auto& c : cases) {
        // The popup is not reopened between cases, so each text must override the count before it.
        // The empty text follows a 14, which shows that its 1 is a reset and not a leftover.
        p->rawChickenInput->SetText(c.text);
        EXPECT_EQ(p->rawChickenCount, c.expected) << "'" << c.text << "'";
        ExpectAtRest(std::string("'") + c.text + "'");
    }
}

TEST_F(ChickenBuyPopupTest, SliderSnapsToWholeNumbersAndTheNestedRunsPullItBackToTheLimit) {
    // A limit of 14.6: the slider's right end asks for 15, the nested runs settle on 14.
    Open(14.6 * 7000.0);
    ChickenBuyPopupScript* p = Popup();
    // The numbers below hold only for this exact limit, so the test stops here if it differs.
    ASSERT_DOUBLE_EQ(p->canBuyChicken, 14.6);
    PressSliderAt(1.0f);
    EXPECT_EQ(p->rawChickenCount, 14.0);
    EXPECT_EQ(p->rawChickenInput->text(), "14");
    // The handle does not stay where it was pressed: it moves back from 1.0 to 14 / 14.6, about
    // 0.959.
    EXPECT_FLOAT_EQ(p->targetSlider->value(), static_cast<float>(14.0 / 14.6));
    ExpectAtRest("right end");

    PressSliderAt(0.5f);
    ExpectAtRest("middle");
    EXPECT_GT(p->rawChickenCount, 1.0);
    EXPECT_LT(p->rawChickenCount, 14.0);
}

TEST_F(ChickenBuyPopupTest, SliderRoundsHalvesToTheEvenNeighbour) {
    Open(25.0 * 7000.0);
    ChickenBuyPopupScript* p = Popup();
    // With a limit of 25, a slider value of 0.5 asks for 12.5. Rounding halves up would give 13
    // here; going to the even neighbour gives 12 now and 14 for 13.5 below.
    p->targetSlider->SetValue(12.5f / 25.0f);
    // 12.5 -> 12, then the field and slider settle on 12.
    EXPECT_EQ(p->rawChickenCount, 12.0);
    p->targetSlider->SetValue(13.5f / 25.0f);
    EXPECT_EQ(p->rawChickenCount, 14.0);
    ExpectAtRest("halves");
}

TEST_F(ChickenBuyPopupTest, ConfirmedPurchaseTakesMoneyAddsStockCountsTheQuestAndSaves) {
    PauseProbe* counter = h.runtime().CreateObject("Shop")->AddComponent<PauseProbe>();
    Open(100000.0);
    ChickenBuyPopupScript* p = Popup();
    p->rawChickenInput->SetText("5");
    // Sounds played while opening are dropped, so the counts below belong to the buy button alone.
    h.audio().ClearCalls();
    ui.ClickIn(objectIndex::newChickenPopup, "Frame/BuyButton");

    const MainSave& record = SaveManager::PlayerData();
    // 5 chickens cost 35000, which leaves 65000 of the 100000.
    EXPECT_DOUBLE_EQ(record.gold, 65000.0);
    EXPECT_DOUBLE_EQ(record.rawChicken, 5.0);
    EXPECT_DOUBLE_EQ(record.dailyCost, 35000.0);
    EXPECT_DOUBLE_EQ(record.monthlyCost, 35000.0);
    // The quest counts chickens, not purchases: one purchase of 5 adds 5.
    EXPECT_DOUBLE_EQ(record.questProgress[QuestIndexEnum::BuyRawChickenCount], 5.0);
    EXPECT_TRUE(record.isChickenBuy);
    EXPECT_TRUE(std::filesystem::exists(SaveManager::SaveFilePath()));
    EXPECT_EQ(h.audio().PlayCount("purchase"), 1);
    // The purchase sound takes the place of the usual click; the two are not played together.
    EXPECT_EQ(h.audio().PlayCount("click"), 0);
    EXPECT_FALSE(ui.IsOpen(objectIndex::newChickenPopup));
    EXPECT_EQ(counter->resumes, 1);
}

TEST_F(ChickenBuyPopupTest, TheBestDaysSalesMayBeBoughtOnCredit) {
    Open(7000.0, 30);
    ChickenBuyPopupScript* p = Popup();
    // The gold pays for 1 chicken and the best day allows 30. The limit is 30, not 31, so the two
    // are not added up.
    EXPECT_DOUBLE_EQ(p->canBuyChicken, 30.0);
    p->rawChickenInput->SetText("30");
    ui.ClickIn(objectIndex::newChickenPopup, "Frame/BuyButton");
    // 7000 - 30 * 7000 = -203000: the gold may go below zero on credit.
    EXPECT_DOUBLE_EQ(SaveManager::PlayerData().gold, -203000.0);
    EXPECT_DOUBLE_EQ(SaveManager::PlayerData().rawChicken, 30.0);
}

TEST_F(ChickenBuyPopupTest, BelowALimitOfOneNothingIsBoughtAndThePopupCanBeClosed) {
    PauseProbe* counter = h.runtime().CreateObject("Shop")->AddComponent<PauseProbe>();
    // 3500 gold gives a limit of 0.5, and the other two amounts pay for nothing at all.
    for (double gold : {3500.0, 0.0, -5000.0}) {
        Open(gold);
        ChickenBuyPopupScript* p = Popup();
        EXPECT_LT(p->canBuyChicken, 1.0);
        EXPECT_FALSE(p->targetSlider->interactable);
        ExpectAtRest("opened");
        for (const char* text : {"5", "0", "1e309", "NaN"}) {
            p->rawChickenInput->SetText(text);
            ExpectAtRest(text);
        }
        PressSliderAt(0.9f);
        ExpectAtRest("slider");

        // The count still reads at least 1 here, so the refusal has to come from the limit and not
        // from the count.
        ui.ClickIn(objectIndex::newChickenPopup, "Frame/BuyButton");
        EXPECT_TRUE(ui.IsOpen(objectIndex::alertPopup));
        EXPECT_EQ(ui.Slot(objectIndex::alertPopup)->GetComponent<PopupObjectParent>()->myArgs,
                  (std::vector<std::string>{"alert", "you dont have enough money!"}));
        EXPECT_DOUBLE_EQ(SaveManager::PlayerData().gold, gold);
        EXPECT_FALSE(SaveManager::PlayerData().isChickenBuy);
        ui.Settle();
        ui.ClickIn(objectIndex::alertPopup, "Frame/OkButton");
        ui.ClickIn(objectIndex::newChickenPopup, "Frame/CloseButton");
        ui.Settle();
        // No stock was bought, so the cross leads to the question first, and only the yes closes
        // the purchase.
        ui.ClickIn(objectIndex::selectAlertPopup, "Frame/YesButton");
        EXPECT_FALSE(ui.IsOpen(objectIndex::newChickenPopup));
        ui.Settle();
    }
    // One resume per round: the alert and the question that open over the purchase add none of
    // their own.
    EXPECT_EQ(counter->resumes, 3);
    EXPECT_DOUBLE_EQ(SaveManager::PlayerData().rawChicken, 0.0);
}

// Closed with its cross on a day without stock, the purchase asks first: a day opened
// without chicken ends at its first customer. A no keeps it open; with stock it just closes.
TEST_F(ChickenBuyPopupTest, ClosingWithoutStockAsksFirst) {
    PauseProbe* counter = h.runtime().CreateObject("Shop")->AddComponent<PauseProbe>();
    Open(100000.0);
    ui.ClickIn(objectIndex::newChickenPopup, "Frame/CloseButton");
    ui.Settle();
    ASSERT_TRUE(ui.IsOpen(objectIndex::selectAlertPopup));
    EXPECT_EQ(ui.Slot(objectIndex::selectAlertPopup)->GetComponent<PopupObjectParent>()->myArgs,
              (std::vector<std::string>{"openWithoutChickenTitle", "openWithoutChickenContent"}));
    ui.ClickIn(objectIndex::selectAlertPopup, "Frame/NoButton");
    ui.Settle();
    EXPECT_TRUE(ui.IsOpen(objectIndex::newChickenPopup));
    // The no leaves the shop paused, since the purchase is still open.
    EXPECT_EQ(counter->resumes, 0);

    ui.ClickIn(objectIndex::newChickenPopup, "Frame/CloseButton");
    ui.Settle();
    ui.ClickIn(objectIndex::selectAlertPopup, "Frame/YesButton");
    ui.Settle();
    EXPECT_FALSE(ui.IsOpen(objectIndex::newChickenPopup));
    EXPECT_FALSE(ui.IsOpen(objectIndex::selectAlertPopup));
    EXPECT_EQ(counter->resumes, 1);

    // Fried chicken left from before: nothing to ask.
    SaveManager::PlayerData().friedChicken = 3.0;
    // Nothing raw was bought in this test, so the fried chicken alone counts as stock.
    Open(100000.0);
    ui.ClickIn(objectIndex::newChickenPopup, "Frame/CloseButton");
    EXPECT_FALSE(ui.IsOpen(objectIndex::newChickenPopup));
    EXPECT_FALSE(ui.IsOpen(objectIndex::selectAlertPopup));
}

TEST_F(ChickenBuyPopupTest, AZeroPriceDoesNotMakeTheLimitEndless) {
    // Set before Open, because the limit is taken on opening. Dividing the gold by this price
    // would give infinity; the limit falls back to the best day's 3 instead.
    SaveManager::PlayerData().rawChickenPrice = 0;
    Open(100000.0, 3);
    ChickenBuyPopupScript* p = Popup();
    EXPECT_DOUBLE_EQ(p->canBuyChicken, 3.0);
    p->rawChickenInput->SetText("1e309");
    EXPECT_EQ(p->rawChickenCount, 3.0);
}

TEST_F(ChickenBuyPopupTest, EveryOpeningStartsAgainAtOneWithANewLimit) {
    Open(100000.0);
    // 9 lies above the next limit of 7.14, so a count carried over to the next opening would also
    // break that limit.
    Popup()->rawChickenInput->SetText("9");
    ui.popups()->HidePopup(objectIndex::newChickenPopup, true);
    ui.Settle();
    Open(50000.0);
    ChickenBuyPopupScript* p = Popup();
    EXPECT_EQ(p->rawChickenCount, 1.0);
    EXPECT_DOUBLE_EQ(p->canBuyChicken, 50000.0 / 7000.0);
    ExpectAtRest("reopened");
}

}  // namespace
}  // namespace fry
