/*
 * Loads the game's balance from a folder of CSV files into one BalanceTables value and stops at
 * the first cell or row that breaks a rule. Load goes through kFiles in order and hands each table
 * to the reader at the same index, which checks the values while copying them. The order matters
 * for the chef: ReadChefClasses takes the number of classes from what ReadChefEffects stored. Load
 * also hashes the cells it read, and Current keeps the result for as long as the tables folder
 * stays the same.
 */
#include "state/BalanceTables.h"

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/CSVTable.h"
#include "core/CSVTableError.h"
#include "core/NumberText.h"
#include "engine/Resources.h"
#include "state/Sha256.h"

namespace fry {
namespace {

using Row = CSVTable::Row;

// A name's position is its QuestIndexEnum value, because ReadQuests casts the position to the
// enum. A new counter therefore goes in at the same place in both.
constexpr std::array<const char*, 14> kCounterNames = {
    "SetName",       "BuyRawChickenCount", "SellingChickenCount", "FryingChickenCount", "TotalRevenue",
    "EarningLike",   "MarketingCount",     "FinancialTab",        "ChangeOil",          "EmployeeCount",
    "ResearchLevel", "EmployeeLevel",      "PlayerLevel",         "EndOfMonth"};
// This compares only the number of names with the last enumerator; the order has to be kept by
// hand.
static_assert(kCounterNames.size() == static_cast<std::size_t>(QuestIndexEnum::EndOfMonth) + 1);

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string Decimal(double value) {
    return NumberText::FormatGeneral(value, 15);
}

// The limit itself is allowed: with a least value of 1, a cell of 1 passes and 0.99 fails with the
// cell's text in the message.
double DoubleAtLeast(const CSVTable& t, const Row& row, std::size_t column, double least) {
    const double v = t.Double(row, column);
    if (v < least) {
        t.Fail(row, column, Quoted(row.cells[column]) + " is below " + Decimal(least));
    }
    return v;
}

// Both ends are allowed, so a tax rate of exactly 0 or exactly 1 passes.
double DoubleWithin(const CSVTable& t, const Row& row, std::size_t column, double least, double most) {
    const double v = t.Double(row, column);
    if (v < least || v > most) {
        t.Fail(row, column,
               Quoted(row.cells[column]) + " lies outside " + Decimal(least) + " to " + Decimal(most));
    }
    return v;
}

float FloatWithin(const CSVTable& t, const Row& row, std::size_t column, float least, float most) {
    const float v = t.Float(row, column);
    if (v < least || v > most) {
        t.Fail(row, column,
               Quoted(row.cells[column]) + " lies outside " + Decimal(least) + " to " + Decimal(most));
    }
    return v;
}

std::int32_t IntAtLeast(const CSVTable& t, const Row& row, std::size_t column, std::int32_t least) {
    const std::int32_t v = t.Int(row, column);
    if (v < least) {
        t.Fail(row, column, Quoted(row.cells[column]) + " is below " + std::to_string(least));
    }
    return v;
}

// Rows numbered 0, 1, 2, ... in their own column, so that a row left out or moved shows.
void CheckNumber(const CSVTable& t, const Row& row, std::size_t column, std::size_t expected) {
    // Since row i must carry the number i, the lists the readers fill can be indexed by that
    // number directly.
    if (t.Int(row, column) != static_cast<std::int32_t>(expected)) {
        t.Fail(row, column,
               "rows are numbered from 0 in order: " + std::to_string(expected) + " was expected here");
    }
}

void CheckRowCount(const CSVTable& t, std::size_t least, std::size_t most) {
    const std::size_t n = t.rows().size();
    // Both limits are inclusive. When they are equal the message names one number instead of a
    // range.
    if (n < least || n > most) {
        const std::string range =
            least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most);
        t.FailFile("the table has " + std::to_string(n) + " rows; " + range + " are needed");
    }
}

// Rows named by a fixed list, each exactly once, in any order: the position in the list of
// each row.
template <std::size_t N>
std::array<const Row*, N> NamedRows(const CSVTable& t, const char* nameColumn,
                                    const std::array<const char*, N>& names) {
    const std::size_t c = t.Column(nameColumn);
    // The pointers lead into the table's own rows, so the result is usable only while the table
    // lives.
    std::array<const Row*, N> found{};
    for (const Row& row : t.rows()) {
        const std::string& name = t.Text(row, c);
        std::size_t i = 0;
        while (i < N && name != names[i]) {
            ++i;
        }
        if (i == N) {
            std::string known;
            for (const char* n : names) {
                known += (known.empty() ? "" : ", ") + std::string(n);
            }
            // The code below relies on Fail not returning: with i equal to N it would index past
            // the end of the array.
            t.Fail(row, c, Quoted(name) + " is not one of " + known);
        }
        // A slot that is already filled reveals a duplicate, and its pointer supplies the line
        // where the name first stood.
        if (found[i] != nullptr) {
            t.Fail(row, c, Quoted(name) + " is already given on line " + std::to_string(found[i]->line));
        }
        found[i] = &row;
    }
    // Unknown and repeated names are ruled out above and missing ones here, so no returned pointer
    // is null and the readers dereference them without a test.
    for (std::size_t i = 0; i < N; ++i) {
        if (found[i] == nullptr) {
            t.FailFile("the table has no row " + Quoted(names[i]) + " in the column " + Quoted(nameColumn));
        }
    }
    return found;
}

// All rows but the last become bands and the last gives the rate for what lies beyond them, which
// is the form TimeManager::GetTax walks through. A table with a single row has no bands and taxes
// all income at one rate.
void ReadTax(const CSVTable& t, BalanceTables& b) {
    CheckRowCount(t, 1, 1000);
    const std::size_t width = t.Column("Width");
    const std::size_t rate = t.Column("Rate");
    const auto& rows = t.rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const double r = DoubleWithin(t, row, rate, 0.0, 1.0);
        if (i + 1 == rows.size()) {
            if (!t.IsEmpty(row, width)) {
                t.Fail(row, width, "the last row taxes the rest of the income and has no width");
            }
            b.taxRest = r;
            continue;
        }
        const double w = t.Double(row, width);
        // Written as a negated comparison so that a value that is not a number fails as well.
        if (!(w > 0.0)) {
            t.Fail(row, width, "a band's width must be above 0 (only the last row, the rest, has none)");
        }
        b.taxBands.push_back({w, r});
    }
}

void ReadEconomy(const CSVTable& t, BalanceTables& b) {
    // Ties each row name to the member it fills and the lowest value allowed, which is 1 for
    // RecipePriceStep and 0 for the others. A new coefficient takes one entry here, and the table
    // must then have its row, since NamedRows insists on every name.
    const struct {
        const char* name;
        double* value;
        double least;
    } coefficients[] = {
        {"RecipePriceScale", &b.recipePriceScale, 0.0},
        {"RecipePriceStep", &b.recipePriceStep, 1.0},
        {"ResearchPriceBase", &b.researchPriceBase, 0.0},
        {"ResearchPriceExponent", &b.researchPriceExponent, 0.0},
        {"FryingLevelPriceBase", &b.fryingLevelPriceBase, 0.0},
        {"FryingLevelPriceExponent", &b.fryingLevelPriceExponent, 0.0},
        {"FryingLevelPriceFloor", &b.fryingLevelPriceFloor, 0.0},
        {"RecruitPriceBase", &b.recruitPriceBase, 0.0},
        {"RecruitPriceExponent", &b.recruitPriceExponent, 0.0},
        {"EmployeeLevelPriceBase", &b.employeeLevelPriceBase, 0.0},
        {"EmployeeLevelPriceExponent", &b.employeeLevelPriceExponent, 0.0},
        {"EmployeeLevelPriceFloor", &b.employeeLevelPriceFloor, 0.0},
        {"SalaryPerEmployee", &b.salaryPerEmployee, 0.0},
        {"SalaryExponent", &b.salaryExponent, 0.0},
        {"ChefLevelPriceBase", &b.chefLevelPriceBase, 0.0},
        {"ChefLevelPriceGrowth", &b.chefLevelPriceGrowth, 0.0},
        {"ChefPromotionGoldFactor", &b.chefPromotionGoldFactor, 0.0},
    };
    constexpr std::size_t kCount = std::size(coefficients);
    std::array<const char*, kCount> names{};
    // The names are copied in the order of the coefficients, so rows[i] belongs to coefficients[i]
    // wherever that row stands in the file.
    for (std::size_t i = 0; i < kCount; ++i) {
        names[i] = coefficients[i].name;
    }
    const auto rows = NamedRows(t, "Name", names);
    const std::size_t value = t.Column("Value");
    for (std::size_t i = 0; i < kCount; ++i) {
        *coefficients[i].value = DoubleAtLeast(t, *rows[i], value, coefficients[i].least);
    }
}

void ReadChefEffects(const CSVTable& t, BalanceTables& b) {
    std::vector<std::size_t> classColumns;
    // The header decides how many classes there are: Class0, Class1 and so on up to the first
    // number missing. With Class0, Class1 and Class3 the count is 2 and Class3 is not read.
    while (t.HasColumn("Class" + std::to_string(classColumns.size()))) {
        classColumns.push_back(t.Column("Class" + std::to_string(classColumns.size())));
    }
    if (classColumns.empty()) {
        // No class column at all: asking for the first throws the error that names it.
        t.Column("Class0");
    }
    const auto rows = NamedRows(t, "Effect", BalanceTables::kChefEffectNames);
    const std::size_t perLevel = t.Column("PerLevel");
    // Here r is the effect's position in kChefEffectNames, not its row in the file. Each effect
    // receives one value per class column, so all the lists in chefByClass end up equally long.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        b.chefPerLevel[r] = t.Float(*rows[r], perLevel);
        for (const std::size_t c : classColumns) {
            b.chefByClass[r].push_back(t.Float(*rows[r], c));
        }
    }
}

void ReadChefClasses(const CSVTable& t, BalanceTables& b) {
    // Every class but the top one promotes to the next.
    const std::size_t promotions = b.chefByClass[0].size() - 1;
    if (t.rows().size() != promotions) {
        t.FailFile("the chef has " + std::to_string(promotions + 1) + " classes in ChefEffects, so " +
                   std::to_string(promotions) + " promotion rows are needed, one per class below the top; " +
                   "the table has " + std::to_string(t.rows().size()));
    }
    const std::size_t number = t.Column("Class");
    const std::size_t chance = t.Column("PromotionChance");
    const std::size_t crystals = t.Column("PromotionCrystals");
    for (std::size_t i = 0; i < t.rows().size(); ++i) {
        const Row& row = t.rows()[i];
        CheckNumber(t, row, number, i);
        // Entry i describes the step from class i to class i + 1. The chance may run from 0 to
        // 100, and the crystals may be 0.
        b.chefPromotions.push_back(
            {FloatWithin(t, row, chance, 0.0f, 100.0f), IntAtLeast(t, row, crystals, 0)});
    }
}

void ReadBuilding(const CSVTable& t, BalanceTables& b) {
    CheckRowCount(t, 1, 1000);
    const std::size_t level = t.Column("Level");
    const std::size_t price = t.Column("UpgradePrice");
    std::array<std::size_t, BalanceTables::kBuildingEffectRows> effects{};
    // Looks up each effect's column by name, so the effect columns may stand in any order in the
    // file.
    for (std::size_t e = 0; e < effects.size(); ++e) {
        effects[e] = t.Column(BalanceTables::kBuildingEffectNames[e]);
    }
    const auto& rows = t.rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        CheckNumber(t, row, level, i);
        BalanceTables::BuildingLevel l;
        for (std::size_t e = 0; e < effects.size(); ++e) {
            l.effects[e] = t.Float(row, effects[e]);
        }
        // The last row is the top level. A price there is refused instead of ignored, because it
        // suggests that a further level was left out below it.
        if (i + 1 == rows.size()) {
            if (!t.IsEmpty(row, price)) {
                t.Fail(row, price, "the top level has no upgrade price");
            }
        } else {
            l.upgradePrice = t.Double(row, price);
            // As with the tax bands, 0 is refused along with negative values and values that are
            // not numbers.
            if (!(l.upgradePrice > 0.0)) {
                t.Fail(row, price, "an upgrade price must be above 0");
            }
        }
        b.buildingLevels.push_back(l);
    }
}

void ReadBuffs(const CSVTable& t, BalanceTables& b) {
    const auto rows = NamedRows(t, "Buff", BalanceTables::kBuffNames);
    const std::size_t crystals = t.Column("Crystals");
    const std::size_t days = t.Column("Days");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A buff may cost nothing but has to last at least one day.
        b.buffs[i] = {IntAtLeast(t, *rows[i], crystals, 0), IntAtLeast(t, *rows[i], days, 1)};
    }
}

void ReadExchange(const CSVTable& t, BalanceTables& b) {
    // At least one offer is required, and kMaxOffers caps the list just as it does for
    // ReadMarketing.
    CheckRowCount(t, 1, BalanceTables::kMaxOffers);
    const std::size_t number = t.Column("Offer");
    const std::size_t crystals = t.Column("Crystals");
    const std::size_t multiplier = t.Column("Multiplier");
    for (std::size_t i = 0; i < t.rows().size(); ++i) {
        const Row& row = t.rows()[i];
        CheckNumber(t, row, number, i);
        const float m = t.Float(row, multiplier);
        // A multiplier of 0 is accepted; only negative ones are refused.
        if (m < 0.0f) {
            t.Fail(row, multiplier, Quoted(row.cells[multiplier]) + " is below 0");
        }
        b.exchangeOffers.push_back({IntAtLeast(t, row, crystals, 0), m});
    }
}

void ReadMarketing(const CSVTable& t, BalanceTables& b) {
    CheckRowCount(t, 1, BalanceTables::kMaxOffers);
    const std::size_t number = t.Column("Offer");
    const std::size_t gold = t.Column("Gold");
    const std::size_t like = t.Column("Like");
    for (std::size_t i = 0; i < t.rows().size(); ++i) {
        const Row& row = t.rows()[i];
        CheckNumber(t, row, number, i);
        // Entry i is the offer numbered i; its gold and its likes are whole numbers that may be 0.
        b.marketingOffers.push_back({IntAtLeast(t, row, gold, 0), IntAtLeast(t, row, like, 0)});
    }
}

void ReadQuests(const CSVTable& t, BalanceTables& b) {
    CheckRowCount(t, 1, 1000);
    const std::size_t number = t.Column("Index");
    const std::size_t counter = t.Column("Counter");
    const std::size_t count = t.Column("Count");
    const std::size_t reward = t.Column("Reward");
    for (std::size_t i = 0; i < t.rows().size(); ++i) {
        const Row& row = t.rows()[i];
        CheckNumber(t, row, number, i);
        const std::string& name = t.Text(row, counter);
        std::size_t c = 0;
        // A plain search is enough for this short list; c ends as the counter's position, or as
        // the list's size when the name is unknown.
        while (c < kCounterNames.size() && name != kCounterNames[c]) {
            ++c;
        }
        if (c == kCounterNames.size()) {
            t.Fail(row, counter, Quoted(name) + " is not a quest counter");
        }
        // The cast relies on kCounterNames following the enum: "SellingChickenCount" is found at
        // position 2 and becomes the enumerator with the value 2. The chain keeps the counter and
        // the count, while the reward is checked below but not stored.
        b.questChain.push_back({static_cast<QuestIndexEnum>(c), DoubleAtLeast(t, row, count, 0.0)});
        // The letter and amount the quest popup grants ("d100").
        const std::string& text = t.Text(row, reward);
        // Only the first character is looked at here: "d100" passes, while "x100" is refused for
        // its letter.
        if (std::string_view("dmfelp").find(text.front()) == std::string_view::npos) {
            t.Fail(row, reward, Quoted(text) + " does not start with a reward letter (d, m, f, e, l or p)");
        }
        // Everything after the letter must parse as a number, and thousands separators are
        // accepted. The parsed value itself is dropped.
        if (!NumberText::ParseDouble(std::string_view(text).substr(1), {.allowThousands = true})) {
            t.Fail(row, reward, Quoted(text) + " has no amount after its letter");
        }
    }
}

}  // namespace

BalanceTables BalanceTables::Load(const std::string& dir) {
    using Reader = void (*)(const CSVTable&, BalanceTables&);
    // Reader i handles kFiles[i], so a new file needs its reader at the same position. The array
    // takes its size from kFiles, so a forgotten reader at the end would compile as a null pointer
    // and be called by the loop below.
    constexpr std::array<Reader, kFiles.size()> kReaders = {ReadTax,         ReadEconomy,   ReadChefEffects,
                                                            ReadChefClasses, ReadBuilding,  ReadBuffs,
                                                            ReadExchange,    ReadMarketing, ReadQuests};
    BalanceTables b;
    b.dir = dir;
    std::string hashed;
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        const std::string path = (std::filesystem::path(dir) / (std::string(kFiles[i]) + ".csv")).string();
        const CSVTable table = CSVTable::ReadFile(path);
        // A reader that throws ends the whole load. The tables are still local at this point, so
        // no half-filled set reaches the caller.
        kReaders[i](table, b);
        // The hash covers the file name, the header and the rows. Each cell ends with a separator
        // and each row with a newline, so the cells "ab", "c" and the cells "a", "bc" give
        // different input.
        hashed += std::string(kFiles[i]) + "\n";
        for (const auto& cell : table.header()) {
            hashed += cell + '\x1f';
        }
        hashed += '\n';
        for (const auto& row : table.rows()) {
            for (const auto& cell : row.cells) {
                hashed += cell + '\x1f';
            }
            hashed += '\n';
        }
    }
    // The folder's path is not part of the input, so the same tables in another folder give the
    // same hash.
    b.contentHash = Sha256::Hex(Sha256::Of(hashed), 8);
    return b;
}

const BalanceTables& BalanceTables::Current() {
    static std::optional<BalanceTables> cached;
    const std::string& dir = Resources::TablesDir();
    // Loads at the first call and again when the folder is a different one; edits to files in the
    // same folder go unnoticed until then. A reload replaces the object behind references handed
    // out earlier, so callers should not keep them across a change of folder.
    if (!cached || cached->dir != dir) {
        // Emptied before loading, so a Load that throws leaves no tables behind and the next call
        // tries again.
        cached.reset();
        cached = Load(dir);
    }
    return *cached;
}

}  // namespace fry
