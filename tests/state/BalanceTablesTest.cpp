/*
 * Loads the balance tables from CSV folders and checks the figures, the refusal of damaged files,
 * the content hash and the switch to another folder. The shipped folder serves as the reference,
 * and tests that need a change make a TableCopy, edit one or more files through Replace or
 * WriteAll, and then call Load on the copy's path. The edit has to be on disk before Load runs.
 * The last test goes through BalanceTables::Current instead, which depends on a folder setting
 * shared by the process, so it restores that setting at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/CSVTableError.h"
#include "engine/Resources.h"
#include "engine/WholeFile.h"
#include "engine/headless/TempDir.h"
#include "state/BalanceTables.h"
#include "state/MainSave.h"

namespace fry {
namespace {

namespace fs = std::filesystem;

std::string ShippedDir() {
    return (fs::path(Resources::ContentDir()) / "csvSheet").string();
}

// Binary mode keeps the bytes as given, which the line ending test needs: text mode on Windows
// would turn each \n into \r\n. The stream is a temporary, so it is flushed and closed when the
// statement ends and a Load right after sees the full text.
void WriteAll(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A copy of the shipped tables to change.
class TableCopy {
  public:
    // File names are kept, so File() finds the copies by table name. copy_file throws when its
    // target exists, so dir_ must start out without these files.
    TableCopy() {
        for (const auto& entry : fs::directory_iterator(ShippedDir())) {
            fs::copy_file(entry.path(), fs::path(dir_.path()) / entry.path().filename());
        }
    }
    const std::string& path() const { return dir_.path(); }
    std::string File(const std::string& table) const { return dir_.File(table + ".csv"); }
    // Replaces the first `from` in the table's text with `to`.
    void Replace(const std::string& table, const std::string& from, const std::string& to) const {
        std::string text = WholeFile::Read(File(table));
        const auto at = text.find(from);
        // ASSERT_NE returns from Replace alone, not from the test that called it. When `from` is
        // no longer in the shipped table, the failure is recorded here and the caller goes on with
        // an unchanged copy. The macro also needs a function returning void, which is why Replace
        // returns nothing.
        ASSERT_NE(at, std::string::npos) << table << ": " << from;
        text.replace(at, from.size(), to);
        WriteAll(File(table), text);
    }

  private:
    TempDir dir_;
};

// The expected numbers are those of the shipped CSV files, so a deliberate change of the balance
// has to be made here too. Sizes are checked with ASSERT before front(), back() or an index is
// used, since those are undefined on a vector that is too short.
TEST(BalanceTables, TheShippedTablesHoldTheKnownBalance) {
    const BalanceTables b = BalanceTables::Load(ShippedDir());
    // Tax: bands that follow one another at rising rates, the rest at the top rate.
    ASSERT_EQ(b.taxBands.size(), 6u);
    EXPECT_EQ(b.taxBands.front().width, 12000000.0);
    EXPECT_EQ(b.taxBands.front().rate, 0.06);
    EXPECT_EQ(b.taxRest, 0.42);
    for (std::size_t i = 1; i < b.taxBands.size(); ++i) {
        EXPECT_GT(b.taxBands[i].rate, b.taxBands[i - 1].rate) << i;
    }
    // The loop compares neighbouring bands only; this adds the last link, from the top band to the
    // rest.
    EXPECT_GT(b.taxRest, b.taxBands.back().rate);

    // The chef: eight classes whose effects grow (or cut deeper) class by class, and a
    // promotion from each class but the top one.
    for (int r = 0; r < BalanceTables::kChefEffectRows; ++r) {
        // Indexed by effect first and by class second, both from 0.
        const auto& byClass = b.chefByClass[static_cast<std::size_t>(r)];
        ASSERT_EQ(byClass.size(), 8u) << r;
        EXPECT_EQ(byClass.front(), 0.0f) << r;
        for (std::size_t c = 1; c < byClass.size(); ++c) {
            // Compares magnitudes because some effects are cuts: a step from -6 to a lower number
            // is growth here. The comparison is strict, so two classes with the same effect fail.
            EXPECT_GT(std::abs(byClass[c]), std::abs(byClass[c - 1])) << r << " " << c;
        }
    }
    EXPECT_EQ(b.chefPerLevel[0], 0.1f);
    EXPECT_EQ(b.chefByClass[2][3], -21.0f);
    // One entry fewer than the eight classes, as nothing follows the top class.
    EXPECT_EQ(b.chefPromotions.size(), 7u);

    // The building: level 0 has no effect, the bonuses grow and the cuts deepen level by
    // level, and only the top level has no upgrade price.
    ASSERT_EQ(b.buildingLevels.size(), 5u);
    for (const float e : b.buildingLevels.front().effects) {
        EXPECT_EQ(e, 0.0f);
    }
    for (std::size_t l = 1; l < b.buildingLevels.size(); ++l) {
        const auto& now = b.buildingLevels[l].effects;
        const auto& before = b.buildingLevels[l - 1].effects;
        // Effects 0 and 1 are the bonuses and may not fall; 2 and 3 are the cuts and may not rise.
        // Unlike the chef's, they may stay equal from one level to the next.
        EXPECT_GE(now[0], before[0]) << l;
        EXPECT_GE(now[1], before[1]) << l;
        EXPECT_LE(now[2], before[2]) << l;
        EXPECT_LE(now[3], before[3]) << l;
    }
    // The price cell of the top level is blank in the file and is read as 0. Code that walks the
    // levels has to take this as no upgrade, not as a free one.
    EXPECT_EQ(b.buildingLevels.back().upgradePrice, 0.0);
    EXPECT_EQ(b.buildingLevels[3].effects[3], -20.0f);

    // Buffs: five crystals for a week, each.
    for (const auto& buff : b.buffs) {
        EXPECT_EQ(buff.crystals, 5);
        EXPECT_EQ(buff.days, 7);
    }

    // The offers reward saving up: each larger offer gives more per crystal or per gold.
    ASSERT_EQ(b.exchangeOffers.size(), 3u);
    ASSERT_EQ(b.marketingOffers.size(), 3u);
    EXPECT_EQ(b.exchangeOffers[0].crystals, 10);
    EXPECT_EQ(b.exchangeOffers[0].multiplier, 1.0f);
    EXPECT_EQ(b.marketingOffers[0].gold, 100000);
    EXPECT_EQ(b.marketingOffers[0].like, 10);
    for (std::size_t i = 1; i < 3; ++i) {
        // Multiplier per crystal: the first offer gives 1.0 / 10 = 0.1, the last 13.0 / 100 =
        // 0.13.
        EXPECT_GT(b.exchangeOffers[i].multiplier / static_cast<float>(b.exchangeOffers[i].crystals),
                  b.exchangeOffers[i - 1].multiplier / static_cast<float>(b.exchangeOffers[i - 1].crystals));
        // The cast comes before the division because both are whole numbers and would otherwise
        // give 0 for each offer. The ratios are 10 / 100000 = 0.0001, then 120 / 1000000 =
        // 0.00012, then 1500 / 10000000 = 0.00015.
        EXPECT_GT(static_cast<double>(b.marketingOffers[i].like) / b.marketingOffers[i].gold,
                  static_cast<double>(b.marketingOffers[i - 1].like) / b.marketingOffers[i - 1].gold);
    }

    // The quest chain: one quest per number of a new record, every count reachable.
    MainSave fresh;
    fresh.Init();
    // questMaxIndex is the last index, not a count, hence the + 1. A table with more or fewer rows
    // would no longer match the records the game creates.
    ASSERT_EQ(b.questChain.size(), static_cast<std::size_t>(fresh.questMaxIndex) + 1);
    EXPECT_EQ(b.questChain[0].counter, QuestIndexEnum::SetName);
    EXPECT_EQ(b.questChain[27].counter, QuestIndexEnum::ChangeOil);
    EXPECT_EQ(b.questChain[38].count, 1250.0);
    EXPECT_EQ(b.questChain[47].counter, QuestIndexEnum::EndOfMonth);
    for (const auto& step : b.questChain) {
        EXPECT_GE(step.count, 1.0);
    }
    EXPECT_EQ(b.contentHash.size(), 16u);
}

TEST(BalanceTables, ADamagedTableNamesItsFileLineAndColumn) {
    const struct {
        const char* table;
        // Replace changes the first match only, so this text carries enough of the row to be found
        // in the right place.
        const char* from;
        const char* to;
        std::size_t line;
        const char* column;
        // A fragment of the message. It also tells apart checks on related cells: -10 per level
        // for EmployeeCost is within that column's -100 to 100, and is refused only because the
        // sum reaches -102 at a class's last level.
        const char* says;
    } cases[] = {
        {"TaxBands", "2,46000000,0.15", "2,46000000,0.15x", 3, "Rate", "\"0.15x\" is not a number"},
        {"TaxBands", "2,46000000,0.15", "2,46000000,15", 3, "Rate", "lies outside 0 to 1"},
        {"TaxBands", "rest,,0.42", "rest,1,0.42", 8, "Width", "the last row"},
        {"TaxBands", "3,88000000", "3,", 4, "Width", "the cell is empty"},
        {"Economy", "SalaryExponent,3,", "SalaryExponent,,", 15, "Value", "the cell is empty"},
        {"Economy", "SalaryExponent,3,", "SalaryExpnent,3,", 15, "Name", "is not one of"},
        {"Economy", "SalaryExponent,3,", "SalaryPerEmployee,3,", 15, "Name", "already given on line 14"},
        {"Economy", "RecruitPriceExponent,4.5", "RecruitPriceExponent,-1", 10, "Value",
         "lies outside 0 to 10"},
        {"ChefEffects", "SaleBonus,2.0,0,40", "SaleBonus,2.0,0,", 3, "Class1", "the cell is empty"},
        {"ChefClasses", "1,90,5", "1,190,5", 3, "PromotionChance", "lies outside 0 to 100"},
        {"ChefClasses", "6,15,150", "", 0, "", "7 promotion rows are needed"},
        {"BuildingLevels", "2,50000000000", "3,50000000000", 4, "Level", "2 was expected here"},
        {"BuildingLevels", "4,,500", "4,1,500", 6, "UpgradePrice", "the top level has no upgrade price"},
        {"BuildingLevels", "LikeBonus", "Like", 1, "LikeBonus", "the header has no such column"},
        {"Buffs", "Like,5,7,", "", 0, "", "no row \"Like\""},
        {"Buffs", "Price,5,7", "Price,5,0", 5, "Days", "lies outside 1 to 3650"},
        {"ExchangeOffers", "2,100,13.0", "2,100,13.0,\n3,200,30", 0, "", "4 rows; 1 to 3 are needed"},
        {"MarketingOffers", "1,1000000,120", "1,1000000,1.5", 3, "Like", "not a whole number"},
        {"ChickenQuestReward", "27,ChangeOil", "27,ChangedOil", 29, "Counter", "is not a quest counter"},
        {"ChickenQuestReward", "38,EarningLike,1250", "38,EarningLike,-5", 40, "Count", "lies outside 0 to"},
        {"ChickenQuestReward", "d3,Name", "x3,Name", 2, "Reward", "does not start with a reward letter"},
        {"ChickenQuestReward", "m10000,Buy", "mten,Buy", 3, "Reward", "has no amount"},
        // Each column's range, as its table declares it.
        {"TaxBands", "1,12000000", "1,0", 2, "Width", "\"0\" lies outside 1 to 1E+18"},
        {"Economy", "RecipePriceScale,16000", "RecipePriceScale,1e308", 2, "Value",
         "lies outside 0 to 1000000"},
        {"Economy", "RecipePriceStep,1000", "RecipePriceStep,0", 3, "Value", "lies outside 1 to 1000000"},
        {"Economy", "SalaryExponent,3,", "SalaryExponent,11,", 15, "Value", "lies outside 0 to 10"},
        {"ChefEffects", "SaleBonus,2.0,0,40", "SaleBonus,2.0,0,-40", 3, "Class1", "lies outside 0 to 1000"},
        {"ChefEffects", "EmployeeCost,-0.5,0,-6", "EmployeeCost,-10,0,-6", 4, "Class2",
         "the effect reaches -102 at the class's last level"},
        {"ChefEffects", "EmployeeCost,-0.5", "EmployeeCost,-101", 4, "PerLevel", "lies outside -100 to 100"},
        {"ChefClasses", "2,80,10", "2,80,-1", 4, "PromotionCrystals", "lies outside 0 to 1000000"},
        {"BuildingLevels", "2,50000000000,200", "2,50000000000,-200", 4, "SaleBonus",
         "lies outside 0 to 1000"},
        {"BuildingLevels", "-20,-30,The top", "-20,-95,The top", 6, "MarketingPrice",
         "lies outside -90 to 1000"},
        {"BuildingLevels", "1,2000000000", "1,2e18", 3, "UpgradePrice", "lies outside 1 to 1E+18"},
        {"Buffs", "Frying,5,7", "Frying,5,3651", 2, "Days", "lies outside 1 to 3650"},
        {"ExchangeOffers", "2,100,13.0", "2,100,3e38", 4, "Multiplier", "lies outside 0 to 1000"},
        {"MarketingOffers", "1,1000000,120", "1,1000000,2147483647", 3, "Like", "lies outside 0 to 1000000"},
        {"MarketingOffers", "1,1000000,120", "1,-1000000,120", 3, "Gold", "lies outside 0 to 2147483647"},
        // Numbers read strictly: a comma only between groups of three digits.
        {"Economy", "RecruitPriceExponent,4.5", "RecruitPriceExponent,\"4,5\"", 10, "Value",
         "\"4,5\" is not a number: a comma may only separate groups of three digits"},
        {"TaxBands", "2,46000000,0.15", "2,\"46,000,00\",0.15", 3, "Width", "\"46,000,00\" is not a number"},
        {"Buffs", "Like,5,7", "Like,\"5,,0\",7", 4, "Crystals", "\"5,,0\" is not a whole number"},
        {"ChefEffects", "LikeEventChance,0.1", "LikeEventChance,\"0,1\"", 2, "PerLevel",
         "\"0,1\" is not a number"},
    };
    for (const auto& c : cases) {
        // A new copy for each case, so the damage of one cannot hide or cause the error of the
        // next.
        TableCopy copy;
        copy.Replace(c.table, c.from, c.to);
        try {
            BalanceTables::Load(copy.path());
            ADD_FAILURE() << c.table << ": " << c.to << " was read without an error";
        } catch (const CSVTableError& e) {
            EXPECT_EQ(e.file(), copy.File(c.table)) << c.to;
            EXPECT_EQ(e.line(), c.line) << c.to << ": " << e.what();
            EXPECT_EQ(e.column(), c.column) << c.to << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // A table that is not there at all.
    TableCopy copy;
    // File() only builds the path, so it can still be used below to name the file that is gone.
    fs::remove(copy.File("Buffs"));
    try {
        BalanceTables::Load(copy.path());
        ADD_FAILURE() << "a missing table was not reported";
    } catch (const CSVTableError& e) {
        EXPECT_EQ(e.file(), copy.File("Buffs"));
        EXPECT_NE(std::string(e.what()).find("no such table file"), std::string::npos) << e.what();
    }
}

// Thousands in groups of three are numbers like any other, in every kind of column; the
// quest reward keeps the dialect of its own table, where a comma may stand anywhere.
TEST(BalanceTables, ReadsThousandsInGroupsOfThree) {
    TableCopy copy;
    // The inner quotes belong to the CSV: without them the commas would split the number into
    // several cells.
    copy.Replace("MarketingOffers", "2,10000000,1500", "2,\"10,000,000\",\"1,500\"");
    copy.Replace("BuildingLevels", "3,2500000000000", "3,\"2,500,000,000,000\"");
    // Groups and a decimal part may stand together in one number.
    copy.Replace("Economy", "SalaryPerEmployee,600000", "SalaryPerEmployee,\"600,000.0\"");
    // Commas out of step, as in 10,00,0, would be refused in the other tables; here the check is
    // that Load does not throw.
    copy.Replace("ChickenQuestReward", "m10000,Buy", "\"m10,00,0\",Buy");
    const BalanceTables b = BalanceTables::Load(copy.path());
    EXPECT_EQ(b.marketingOffers[2].gold, 10000000);
    EXPECT_EQ(b.marketingOffers[2].like, 1500);
    EXPECT_EQ(b.buildingLevels[3].upgradePrice, 2500000000000.0);
    EXPECT_EQ(b.salaryPerEmployee, 600000.0);
}

TEST(BalanceTables, TheHashFollowsTheCellsNotTheLineEndings) {
    const std::string shipped = BalanceTables::Load(ShippedDir()).contentHash;
    TableCopy same;
    // The copy lies in another folder, so an equal hash shows that the path does not enter into
    // it.
    EXPECT_EQ(BalanceTables::Load(same.path()).contentHash, shipped);
    TableCopy crlf;
    std::string text = WholeFile::Read(crlf.File("Economy"));
    // Puts \r before each \n. The insertion moves the \n one place on, so the search resumes two
    // places further: in \"a\nb\" the \n is at 1, then at 2, and the next search starts at 3. A
    // step of one would find the same \n again without end.
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2) {
        text.insert(at, "\r");
    }
    WriteAll(crlf.File("Economy"), text);
    EXPECT_EQ(BalanceTables::Load(crlf.path()).contentHash, shipped);
    TableCopy cheaper;
    cheaper.Replace("Buffs", "Frying,5,7", "Frying,4,7");
    EXPECT_NE(BalanceTables::Load(cheaper.path()).contentHash, shipped);
    // A stray file beside the tables is not part of the balance.
    TableCopy stray;
    // The file is well-formed CSV, so it is left out for its name and not because it cannot be
    // read.
    WriteAll(stray.File("Notes"), "a,b\n1,2\n");
    EXPECT_EQ(BalanceTables::Load(stray.path()).contentHash, shipped);
}

// Current() is called anew for each check, since what it gives must change with the folder
// setting. Index 2 is the Like row, the third in the Buffs table, whose crystals go from 5 to 2
// and back.
TEST(BalanceTables, TheCurrentTablesFollowTheChosenFolder) {
    TableCopy cheaper;
    cheaper.Replace("Buffs", "Like,5,7", "Like,2,3");
    EXPECT_EQ(BalanceTables::Current().buffs[2].crystals, 5);
    Resources::SetTablesDir(cheaper.path());
    EXPECT_EQ(BalanceTables::Current().dir, cheaper.path());
    EXPECT_EQ(BalanceTables::Current().buffs[2].crystals, 2);
    EXPECT_EQ(BalanceTables::Current().buffs[2].days, 3);
    // The setting outlives this test, so it is put back before the copy goes out of scope; later
    // tests would otherwise read the changed tables. The checks above are EXPECTs, which carry on
    // after a mismatch, so this line is still reached.
    Resources::SetTablesDir("");
    EXPECT_EQ(BalanceTables::Current().buffs[2].crystals, 5);
}

}  // namespace
}  // namespace fry
