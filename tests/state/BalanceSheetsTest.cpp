/*
 * Looks up balance figures by dotted names, changes them in memory and checks the outcome, all
 * against the shipped CSV tables. A name goes through Find to a list of cells, which NamesOf turns
 * back into row keys and column headers for comparison. In the second test, Set puts new text into
 * the cells and Tables parses the sheets into a BalanceTables. A bad value is refused only at that
 * parsing step, so the error is expected from Tables and not from Set.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/CSVTableError.h"
#include "engine/Resources.h"
#include "state/BalanceSheets.h"

namespace fry {
namespace {

std::string ShippedDir() {
    return (std::filesystem::path(Resources::ContentDir()) / "csvSheet").string();
}

// A cell as its table, row key and column header say it.
using Named = std::pair<std::string, std::string>;

// The cell's table number indexes both the declarations and the loaded sheets, so the two lists
// must stand in the same order. The declaration supplies the header of the key column, so the key
// need not be the first column.
std::vector<Named> NamesOf(const BalanceSheets& sheets, const std::vector<BalanceSheets::Cell>& cells) {
    std::vector<Named> names;
    for (const auto& cell : cells) {
        const BalanceTableDeclaration& entry = BalanceTables::Declarations()[cell.table];
        const CSVTable& t = sheets.tables()[cell.table];
        names.emplace_back(t.rows()[cell.row].cells[t.Column(entry.key)], t.header()[cell.column]);
    }
    return names;
}

TEST(BalanceSheets, FindsTheCellsATableRowOrColumnNames) {
    const BalanceSheets sheets = BalanceSheets::Read(ShippedDir());
    const struct {
        const char* name;
        std::vector<Named> cells;
    } cases[] = {
        {"Economy.RecipePriceScale", {{"RecipePriceScale", "Value"}}},
        {"Buffs.Frying.Crystals", {{"Frying", "Crystals"}}},
        {"Buffs.Days", {{"Frying", "Days"}, {"EmployeeFrying", "Days"}, {"Like", "Days"}, {"Price", "Days"}}},
        {"ExchangeOffers.1.Multiplier", {{"1", "Multiplier"}}},
        {"TaxBands.rest.Rate", {{"rest", "Rate"}}},
        {"ChefEffects.SaleBonus.Class3", {{"SaleBonus", "Class3"}}},
        {"ChickenQuestReward.5.Reward", {{"5", "Reward"}}},
        // The top building level has no upgrade price to change.
        {"BuildingLevels.UpgradePrice",
         {{"0", "UpgradePrice"}, {"1", "UpgradePrice"}, {"2", "UpgradePrice"}, {"3", "UpgradePrice"}}},
    };
    for (const auto& c : cases) {
        // Compares whole vectors, so the cells must come in the order of the table's rows, with
        // none missing or doubled: Buffs.Days has to give Frying, EmployeeFrying, Like and Price
        // in that order.
        EXPECT_EQ(NamesOf(sheets, sheets.Find(c.name)), c.cells) << c.name;
    }
    // A column of a table of named rows: one cell per coefficient.
    EXPECT_EQ(sheets.Find("Economy.Value").size(), BalanceTables::Declaration("Economy")->rows.size());

    const struct {
        const char* name;
        // A fragment of the message, not the whole: the text around it may change without touching
        // this test.
        const char* says;
    } faults[] = {
        {"Economy", "write Table.Row, Table.Column or Table.Row.Column"},
        {"Economy.A.B.C", "write Table.Row"},
        {"Economics.RecipePriceScale", "there is no table \"Economics\" (the tables are TaxBands, Economy,"},
        {"Economy.RecipePrice",
         "there is no row or column \"RecipePrice\" (the rows of Economy are RecipePriceScale,"},
        {"Buffs.Frying", "holds several numbers: name one (Buffs.Frying.Crystals, Buffs.Frying.Days)"},
        {"Buffs.Frying.Comment", "there is no column \"Comment\""},
        {"Buffs.Dancing.Days", "there is no row \"Dancing\""},
        {"ExchangeOffers.3.Multiplier", "there is no row \"3\""},
    };
    for (const auto& f : faults) {
        try {
            sheets.Find(f.name);
            // Reached only when Find accepts the name. ADD_FAILURE records that and lets the loop
            // go on to the next name, while an exception of another type would end the test.
            ADD_FAILURE() << f.name << " was found";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(f.says), std::string::npos) << e.what();
        }
    }
}

TEST(BalanceSheets, AChangedCellPlaysAsIfTheFileHeldIt) {
    const BalanceTables shipped = BalanceTables::Load(ShippedDir());
    const BalanceSheets sheets = BalanceSheets::Read(ShippedDir());
    // Read straight from the files or by way of editable sheets, the same cells must give one
    // hash, or an unedited sheet would already count as a different balance.
    EXPECT_EQ(sheets.Tables().contentHash, shipped.contentHash);

    BalanceSheets cheaper = sheets;
    // The text goes in as a file would hold it, separators included: 8,000 is read as 8000.0
    // below.
    cheaper.Set("Economy.ResearchPriceBase", "8,000");
    // This names a column, so one call writes the text into the Days cell of all four buff rows.
    cheaper.Set("Buffs.Days", "3");
    const BalanceTables b = cheaper.Tables();
    EXPECT_EQ(b.researchPriceBase, 8000.0);
    for (const auto& buff : b.buffs) {
        EXPECT_EQ(buff.days, 3);
    }
    EXPECT_EQ(b.recipePriceScale, shipped.recipePriceScale);
    EXPECT_NE(b.contentHash, shipped.contentHash);
    // The sheets it was copied from are as they were.
    EXPECT_EQ(sheets.Tables().contentHash, shipped.contentHash);

    // A changed cell is judged like the file's own, by the file, line and column it stands in.
    const struct {
        const char* name;
        const char* text;
        const char* file;
        std::size_t line;
        const char* column;
        const char* says;
    } faults[] = {
        {"ExchangeOffers.2.Multiplier", "3e38", "ExchangeOffers.csv", 4, "Multiplier",
         "lies outside 0 to 1000"},
        {"Economy.RecruitPriceExponent", "4,5", "Economy.csv", 10, "Value",
         "a comma may only separate groups"},
        {"TaxBands.Rate", "-0.1", "TaxBands.csv", 2, "Rate", "lies outside 0 to 1"},
        {"ChickenQuestReward.0.Counter", "Dancing", "ChickenQuestReward.csv", 2, "Counter",
         "is not a quest counter"},
    };
    for (const auto& f : faults) {
        BalanceSheets changed = sheets;
        // Stands outside the try, so Set must take even unreadable text without throwing.
        changed.Set(f.name, f.text);
        try {
            changed.Tables();
            ADD_FAILURE() << f.name << "=" << f.text << " was read";
        } catch (const CSVTableError& e) {
            // Only the file name is compared, as the folder in front of it depends on where the
            // content lies.
            EXPECT_EQ(std::filesystem::path(e.file()).filename(), f.file) << e.what();
            EXPECT_EQ(e.line(), f.line) << e.what();
            EXPECT_EQ(e.column(), f.column) << e.what();
            EXPECT_NE(std::string(e.what()).find(f.says), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace fry
