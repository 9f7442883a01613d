/*
 * Plays whole shop days from the title to the receipt and compares the saved record, the popups
 * and the receipt's texts with amounts worked out by hand. A test starts from an empty folder or
 * writes a prepared record first, then lets ShopDayDriver do the playing. The record is read
 * through SaveManager, so it is the live one of the current run. Tests that reopen a save close
 * the first driver in an inner scope, and copy out what they need, before the second one starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "ShopDayDriver.h"
#include "core/ToStringWithUnit.h"
#include "engine/GameObject.h"
#include "engine/Localize.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/WholeFile.h"
#include "engine/headless/TempDir.h"
#include "online/DesktopGameServices.h"
#include "sim/ReceiptPopupScript.h"
#include "sim/TimeManager.h"
#include "state/ClassPackager.h"
#include "state/GPGSSystem.h"
#include "state/QuestIndexEnum.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"

namespace fry {
namespace {

using testing::ShopDayDriver;

// Needs a loaded shop. The pointer belongs to the current scene's popup, so take it while the
// receipt is open and ask again after ConfirmReceipt, which loads the shop anew.
ReceiptPopupScript* Receipt() {
    GameObject* slot =
        PopupManager::instance->popupObjects[static_cast<std::size_t>(objectIndex::endOfMonthPopup)].get();
    return slot->GetComponent<ReceiptPopupScript>();
}

// A named shop that has bought its chicken for the day, as the game saves it.
MainSave ShopReadyToOpen(int date, double rawChicken) {
    MainSave record = testing::ReadyShop(rawChicken, 0.0);
    // Dates are year, month and day in one decimal number: 20200131 is 31 January 2020 and the day
    // after it is 20200201.
    record.inGameDate = date;
    return record;
}

class ShopDayTest : public ::testing::Test {
  protected:
    // The test framework builds a new fixture for each test, so no test finds another's save here.
    TempDir dir;
};

TEST_F(ShopDayTest, AFirstRunFromTheNameToTheNextDay) {
    ShopDayDriver game(dir.path());
    game.OpenShop();
    game.NameShop("Crispy");
    EXPECT_EQ(ShopDayDriver::save().shopName.Get(), "Crispy");
    game.FinishTutorial();
    game.BuyChicken(14);
    EXPECT_EQ(ShopDayDriver::save().rawChicken, 14.0);
    // 14 pieces at 7000 cost 98000 and leave 2000 of the first 100000, too little for a fifteenth.
    EXPECT_EQ(ShopDayDriver::save().gold, 100000.0 - 14 * 7000.0);
    EXPECT_TRUE(ShopDayDriver::save().isChickenBuy);

    game.HoldBasket();
    // Held, the basket fries one chicken every 121 frames while customers come and buy.
    game.h().Step(121 * 5);
    // HoldBasket has stepped one frame and the line above 605, enough for five pieces at 121
    // frames each.
    EXPECT_GE(ShopDayDriver::save().questProgress[QuestIndexEnum::FryingChickenCount], 5.0);
    ASSERT_TRUE(game.PlayUntilReceipt());
    game.ReleaseBasket();

    const MainSave& day = ShopDayDriver::save();
    EXPECT_EQ(day.questProgress[QuestIndexEnum::FryingChickenCount], 14.0);
    EXPECT_GT(day.sellingChickenMaxCount, 0);
    EXPECT_EQ(day.rawChicken, 0.0);
    EXPECT_EQ(day.friedChicken, 0.0);
    // The day is settled by the time its receipt opens: the clock is back at 18:00, where a day
    // begins. The date waits for the confirmation.
    EXPECT_EQ(day.inGameTime, 1800);
    EXPECT_EQ(day.pendingReceipt.Get(), TimeManager::kDayEnd);
    ReceiptPopupScript* receipt = Receipt();
    EXPECT_EQ(receipt->billType->GetComponent<Localize>()->term(), TimeManager::kDayEnd);
    EXPECT_EQ(receipt->dateText->text, "1.1");
    EXPECT_EQ(receipt->costText->text, ToStringWithUnit::GetValueWithUnit2(98000.0));
    EXPECT_EQ(receipt->revenueText->text, ToStringWithUnit::GetValueWithUnit2(day.dailyRevenue));
    // Equal because this is the shop's first day; later the total would also hold the earlier
    // days.
    EXPECT_EQ(day.dailyRevenue, day.questProgress[QuestIndexEnum::TotalRevenue]);

    game.ConfirmReceipt();
    const MainSave& next = ShopDayDriver::save();
    EXPECT_EQ(next.inGameDate, 20200102);
    EXPECT_EQ(next.dailyRevenue, 0.0);
    EXPECT_FALSE(next.isChickenBuy);
    EXPECT_EQ(next.pendingReceipt.Get(), "");
    EXPECT_TRUE(game.IsOpen(objectIndex::newChickenPopup));
    EXPECT_EQ(game.rt().Find("DateTimeText")->GetComponent<Text>()->text, "2020.1.2 18:00");
}

// Clearing the count and typing buys what was typed, below the limit as at it.
TEST_F(ShopDayTest, ThePurchaseBuysTheCountTypedAfterClearingTheField) {
    for (const int count : {1, 5, 11, 14}) {
        SCOPED_TRACE(count);
        // A folder for each count keeps one purchase out of the next run. Declared before the
        // driver, it is also destroyed after it.
        TempDir runDir;
        MainSave record = ShopReadyToOpen(20200101, 0.0);
        // The prepared record counts as having bought already. Without this reset the purchase
        // popup would stay closed and BuyChicken would fail at its first check.
        record.isChickenBuy = false;
        const auto game = testing::OpenShopWith(runDir.path(), record);
        game->BuyChicken(count);
        EXPECT_EQ(ShopDayDriver::save().rawChicken, count);
        EXPECT_EQ(ShopDayDriver::save().gold, 100000.0 - count * 7000.0);
    }
}

// Guards the repeatability of a run: a value taken from the real clock or an unseeded random
// source would make the two texts differ. The comparison comes after ConfirmReceipt, so it covers
// the settlement and the next day's start as well.
TEST_F(ShopDayTest, TheSameSeedAndInputsGiveTheSameRecord) {
    std::string first;
    for (int run = 0; run < 2; ++run) {
        TempDir runDir;
        ShopDayDriver game(runDir.path(), 77);
        game.OpenShop();
        game.NameShop("Twice");
        game.FinishTutorial();
        game.BuyChicken(14);
        game.HoldBasket();
        ASSERT_TRUE(game.PlayUntilReceipt());
        game.ReleaseBasket();
        game.ConfirmReceipt();
        const std::string record = ShopDayDriver::RecordText();
        if (run == 0) {
            first = record;
        } else {
            EXPECT_EQ(record, first);
        }
    }
}

// Checks the month's settlement to the last coin. Revenue depends on the customers of the day, so
// the expected tax is computed from the revenue the run reached, while the salaries are fixed by
// the number of employees.
TEST_F(ShopDayTest, AMonthsLastDayWithEmployeesChargesTaxAndSalaries) {
    MainSave record = ShopReadyToOpen(20200131, 40.0);
    record.employeeCount = 3;
    record.gold = 30'000'000.0;
    record.monthlyRevenue = 60'000'000.0;
    record.monthlyCost = 1'000'000.0;
    testing::WriteSave(dir.path(), record);

    ShopDayDriver game(dir.path());
    game.OpenShop();
    EXPECT_FALSE(game.IsOpen(objectIndex::newChickenPopup));
    // The employees fry on their own; nobody holds the basket.
    ASSERT_TRUE(game.PlayUntilReceipt());
    const MainSave& month = ShopDayDriver::save();
    // The salary bill grows with the cube of the staff: 3 employees cost 27 * 600000 = 16200000.
    const double salaries = 3.0 * 3.0 * 3.0 * 600000.0;
    const double revenue = month.monthlyRevenue;
    EXPECT_GT(revenue, 60'000'000.0);
    // Tax is due on what remains of the month's revenue after the earlier costs and the salaries.
    // With revenue above 60000000 that is more than 42800000, so a tax of zero would be an error.
    // It is rounded to a whole amount, which lets the sums below be compared exactly.
    const double tax = std::nearbyint(TimeManager::GetTax(revenue - 1'000'000.0 - salaries));
    EXPECT_GT(tax, 0.0);
    EXPECT_EQ(month.monthlyCost, 1'000'000.0 + tax + salaries);
    // No chicken was bought today, so tax and salaries are the whole cost of the day.
    EXPECT_EQ(month.dailyCost, tax + salaries);
    EXPECT_EQ(month.gold, 30'000'000.0 + month.dailyRevenue - tax - salaries);
    EXPECT_EQ(month.questProgress[QuestIndexEnum::EndOfMonth], 1.0);
    ReceiptPopupScript* receipt = Receipt();
    EXPECT_EQ(receipt->headLineText->GetComponent<Localize>()->term(), TimeManager::kMonthEnd);
    // A month's receipt shows the month's totals, where the first test's receipt showed those of
    // the day.
    EXPECT_EQ(receipt->costText->text, ToStringWithUnit::GetValueWithUnit2(month.monthlyCost));
    EXPECT_EQ(receipt->revenueText->text, ToStringWithUnit::GetValueWithUnit2(revenue));
    EXPECT_EQ(receipt->totalText->text, ToStringWithUnit::GetValueWithUnit2(revenue - month.monthlyCost));

    game.ConfirmReceipt();
    EXPECT_EQ(ShopDayDriver::save().inGameDate, 20200201);
    EXPECT_EQ(ShopDayDriver::save().monthlyRevenue, 0.0);
    EXPECT_EQ(ShopDayDriver::save().monthlyCost, 0.0);
    EXPECT_TRUE(game.IsOpen(objectIndex::newChickenPopup));
}

// The stock of 200 is far more than half a minute of frying uses, so the basket does not run empty
// before the quit.
TEST_F(ShopDayTest, ADaySavedAndReloadedGoesOnWhereItWas) {
    testing::WriteSave(dir.path(), ShopReadyToOpen(20200110, 200.0));
    // Both values outlive the first driver, as its record is out of reach once the second run has
    // loaded its own.
    int timeAtQuit = 0;
    double friedAtQuit = 0.0;
    {
        ShopDayDriver game(dir.path());
        game.OpenShop();
        game.HoldBasket();
        game.h().StepSeconds(30.0);
        game.ReleaseBasket();
        game.QuitWithBackKey();
        EXPECT_TRUE(game.h().platform().QuitRequested());
        // What the quit saved.
        SaveManager::LoadData();
        timeAtQuit = ShopDayDriver::save().inGameTime;
        friedAtQuit = ShopDayDriver::save().questProgress[QuestIndexEnum::FryingChickenCount];
    }
    EXPECT_GT(timeAtQuit, 1800);
    // 30 seconds are 1800 frames, room for 14 pieces at 121 frames each; more than 10 leaves some
    // slack.
    EXPECT_GT(friedAtQuit, 10.0);

    ShopDayDriver game(dir.path());
    game.OpenShop();
    const MainSave& resumed = ShopDayDriver::save();
    // The clock has gone on for at most a tick since the game start, from where it was.
    const auto minutes = [](int t) { return t / 100 * 60 + t % 100; };
    // Clock times are hours times 100 plus minutes, so they are turned into minutes first: 1859
    // and 1900 lie 41 apart as numbers but one minute apart on the clock.
    EXPECT_GE(minutes(resumed.inGameTime), minutes(timeAtQuit));
    EXPECT_LE(minutes(resumed.inGameTime), minutes(timeAtQuit) + 1);
    EXPECT_EQ(resumed.questProgress[QuestIndexEnum::FryingChickenCount], friedAtQuit);
    EXPECT_FALSE(game.IsOpen(objectIndex::newChickenPopup));
    game.h().StepSeconds(1.0);
    EXPECT_GT(ShopDayDriver::save().inGameTime, timeAtQuit);
    ASSERT_TRUE(game.PlayUntilReceipt());
    EXPECT_EQ(ShopDayDriver::save().inGameDate, 20200110);
}

// A confirmed receipt writes the cloud copy too, once it has been restored: another
// installation of the profile then starts from the settled day.
TEST_F(ShopDayTest, AConfirmedReceiptWritesTheCloudCopy) {
    TempDir cloud;
    testing::WriteSave(dir.path(), ShopReadyToOpen(20200110, 3.0));
    // Set after WriteSave's own runtime has ended and before the driver starts, so the shop opens
    // with these services in place.
    GPGSSystem::SetServices(std::make_shared<DesktopGameServices>(cloud.path(), "Player One"));
    ShopDayDriver game(dir.path());
    game.OpenShop();
    ASSERT_TRUE(ShopDayDriver::save().isCloudLoad);
    const std::string slot = (std::filesystem::path(cloud.path()) / "Player One" / "save.slot").string();
    // Restoring from an empty cloud must not create the slot; otherwise its existence after the
    // receipt would prove nothing.
    EXPECT_FALSE(std::filesystem::exists(slot));
    game.HoldBasket();
    ASSERT_TRUE(game.PlayUntilReceipt());
    game.ReleaseBasket();
    game.ConfirmReceipt();
    ASSERT_TRUE(std::filesystem::exists(slot));
    const std::string text = WholeFile::Read(slot);
    // The packed record starts after the slot's first line. In a text without a line break, find
    // gives npos, and adding 1 wraps to 0, so the whole text would be unpacked.
    const auto packed = ClassPackager::GetClassFromStringOrNull<MainSave>(text.substr(text.find('\n') + 1));
    ASSERT_TRUE(packed.has_value());
    EXPECT_EQ(packed->inGameDate, 20200111);
    EXPECT_EQ(packed->gold, ShopDayDriver::save().gold);
}

// The record must be saved with its pending receipt by the time the receipt opens. The second run
// then shows that receipt again instead of replaying the day.
TEST_F(ShopDayTest, QuittingWithTheReceiptOpenDoesNotSettleTheDayTwice) {
    MainSave record = ShopReadyToOpen(20200229, 3.0);
    record.employeeCount = 1;
    record.gold = 5'000'000.0;
    record.monthlyRevenue = 20'000'000.0;
    testing::WriteSave(dir.path(), record);
    std::string settled;
    {
        ShopDayDriver game(dir.path());
        game.OpenShop();
        ASSERT_TRUE(game.PlayUntilReceipt());
        // Taken before the driver ends, as the exact text the next run has to load.
        settled = ShopDayDriver::RecordText();
        // The app is closed with the receipt open: nothing more is saved.
    }
    ShopDayDriver game(dir.path());
    game.OpenShop();
    EXPECT_TRUE(game.IsOpen(objectIndex::endOfMonthPopup));
    EXPECT_EQ(Receipt()->myArgs, std::vector<std::string>{TimeManager::kDayEnd});
    // Nothing was replayed or charged again.
    EXPECT_EQ(ShopDayDriver::RecordText(), settled);
    // Time passes with the receipt open, yet the clock must stand still and the record stay as it
    // was until the player confirms.
    game.h().StepSeconds(5.0);
    EXPECT_EQ(ShopDayDriver::save().inGameTime, 1800);
    EXPECT_EQ(ShopDayDriver::RecordText(), settled);

    game.ConfirmReceipt();
    EXPECT_EQ(ShopDayDriver::save().inGameDate, 20200301);
    EXPECT_EQ(ShopDayDriver::save().pendingReceipt.Get(), "");
    EXPECT_TRUE(game.IsOpen(objectIndex::newChickenPopup));
}

// The same interruption on a month's last day, where settling again would charge tax and salaries
// twice and count the month twice.
TEST_F(ShopDayTest, AMonthsReceiptLeftOpenIsShownAgainWithoutASecondTax) {
    MainSave record = ShopReadyToOpen(20200331, 2.0);
    record.employeeCount = 2;
    record.gold = 50'000'000.0;
    record.monthlyRevenue = 40'000'000.0;
    testing::WriteSave(dir.path(), record);
    double goldAfter = 0.0;
    double monthlyCost = 0.0;
    {
        ShopDayDriver game(dir.path());
        game.OpenShop();
        ASSERT_TRUE(game.PlayUntilReceipt());
        goldAfter = ShopDayDriver::save().gold;
        monthlyCost = ShopDayDriver::save().monthlyCost;
    }
    // Salaries for 2 employees are 8 * 600000 = 4800000; a higher cost shows that tax was charged
    // in the first run too.
    EXPECT_GT(monthlyCost, 2.0 * 2.0 * 2.0 * 600000.0);
    ShopDayDriver game(dir.path());
    game.OpenShop();
    ASSERT_TRUE(game.IsOpen(objectIndex::endOfMonthPopup));
    EXPECT_EQ(Receipt()->myArgs[0], TimeManager::kMonthEnd);
    // Unchanged gold shows that loading the settled record took no second payment.
    EXPECT_EQ(ShopDayDriver::save().gold, goldAfter);
    EXPECT_EQ(Receipt()->costText->text, ToStringWithUnit::GetValueWithUnit2(monthlyCost));
    // Shown again, the month is not counted again.
    EXPECT_EQ(ShopDayDriver::save().questProgress[QuestIndexEnum::EndOfMonth], 1.0);
    game.ConfirmReceipt();
    // Confirming moves 31 March on to 1 April and clears the month's cost, which had to survive
    // the restart for the receipt to show it.
    EXPECT_EQ(ShopDayDriver::save().inGameDate, 20200401);
    EXPECT_EQ(ShopDayDriver::save().monthlyCost, 0.0);
}

}  // namespace
}  // namespace fry
