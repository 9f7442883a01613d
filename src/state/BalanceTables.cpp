/*
 * Turns the balance CSV tables into a BalanceTables and keeps the set the game plays with.
 * Declarations ties each table to one of the Read functions here, which copies cells into members
 * and adds checks that a single cell's range cannot express, such as a class count two tables
 * share. Several readers append to vectors, so they need a freshly made BalanceTables, and
 * ReadChefClasses relies on ReadChefEffects having run before it. Current hands out the overriding
 * set when there is one and otherwise the folder's set, which it caches.
 */
#include "state/BalanceTables.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "core/CSVTable.h"
#include "core/CSVTableError.h"
#include "core/NumberText.h"
#include "engine/Resources.h"
#include "state/BalanceSheets.h"

namespace fry {
namespace {

using Row = CSVTable::Row;
using Holds = BalanceColumn::Holds;
using Keys = BalanceTableDeclaration::Keys;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The row whose key cell reads `name` (the table's keys were checked against its declaration).
const Row& RowNamed(const CSVTable& t, std::string_view key, std::string_view name) {
    const std::size_t c = t.Column(key);
    for (const Row& row : t.rows()) {
        if (t.Text(row, c) == name) {
            return row;
        }
    }
    // FailFile throws, which is why no return follows and why callers use the row without testing
    // it.
    t.FailFile("the table has no row " + Quoted(name) + " in the column " + Quoted(key));
}

// The columns Stem0, Stem1, ... as far as they go.
std::vector<std::size_t> FamilyColumns(const CSVTable& t, std::string_view stem) {
    std::vector<std::size_t> columns;
    // The count found so far is also the next number to try, so the search ends at the first gap:
    // Class0, Class1 and Class3 give two columns. A position in the result is therefore the number
    // in the header, which ReadChefEffects takes as the class.
    while (t.HasColumn(std::string(stem) + std::to_string(columns.size()))) {
        columns.push_back(t.Column(std::string(stem) + std::to_string(columns.size())));
    }
    return columns;
}

// Every row but the last becomes a band and the last gives taxRest: four rows make three bands and
// the rest. rows.back() needs at least one row, which the declaration asks for through the default
// leastRows of 1.
void ReadTax(const CSVTable& t, BalanceTables& b) {
    const std::size_t width = t.Column("Width");
    const std::size_t rate = t.Column("Rate");
    const auto& rows = t.rows();
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        b.taxBands.push_back({t.Double(rows[i], width), t.Double(rows[i], rate)});
    }
    if (!t.IsEmpty(rows.back(), width)) {
        t.Fail(rows.back(), width, "the last row taxes the rest of the income and has no width");
    }
    b.taxRest = t.Double(rows.back(), rate);
}

void ReadEconomy(const CSVTable& t, BalanceTables& b) {
    const std::size_t value = t.Column("Value");
// Expands once for each entry of FRYSHOP_ECONOMY_ROWS, for example to b.salaryExponent =
// t.Double(RowNamed(t, "Name", "SalaryExponent"), value). The same list makes the members and the
// declared rows, so a new coefficient is one line there. The range is not used here because the
// declaration carries it.
#define FRYSHOP_ECONOMY_READ(row, member, least, most) b.member = t.Double(RowNamed(t, "Name", #row), value);
    FRYSHOP_ECONOMY_ROWS(FRYSHOP_ECONOMY_READ)
#undef FRYSHOP_ECONOMY_READ
}

void ReadChefEffects(const CSVTable& t, BalanceTables& b) {
    // This pointer and the one from NamedRow are used without a null test: the table is declared
    // under this name, and its rows come from the same macro list as kChefEffectNames.
    const BalanceTableDeclaration& entry = *BalanceTables::Declaration("ChefEffects");
    const std::vector<std::size_t> classColumns = FamilyColumns(t, "Class");
    const std::size_t perLevel = t.Column("PerLevel");
    for (std::size_t r = 0; r < BalanceTables::kChefEffectNames.size(); ++r) {
        const char* name = BalanceTables::kChefEffectNames[r];
        const Row& row = RowNamed(t, entry.key, name);
        const BalanceTableDeclaration::Row& range = *entry.NamedRow(name);
        // Stored before the class loop, which needs it to work out the effect at the last level.
        b.chefPerLevel[r] = t.Float(row, perLevel);
        for (const std::size_t c : classColumns) {
            const float byClass = t.Float(row, c);
            // The effect at the class's last level, which PerLevel takes furthest from the
            // class's value, lies in the range too.
            const float last =
                b.chefPerLevel[r] * static_cast<float>(BalanceTables::kChefLevelsPerClass - 1) + byClass;
            // For LikeEventChance, at most 100, a class value of 85 with PerLevel 2 gives 2 x 9 +
            // 85 = 103 and fails, although each cell could pass its own check. The effect is
            // linear in the level, so testing both ends covers the levels between.
            if (last < range.least || last > range.most) {
                t.Fail(row, c,
                       "with PerLevel " + row.cells[perLevel] + " the effect reaches " +
                           NumberText::FormatGeneral(last, 7) + " at the class's last level, outside " +
                           NumberText::FormatGeneral(range.least, 15) + " to " +
                           NumberText::FormatGeneral(range.most, 15));
            }
            b.chefByClass[r].push_back(byClass);
        }
    }
}

// Takes the number of classes from chefByClass, so ChefEffects must stay ahead of ChefClasses in
// Declarations. The first effect can stand for all of them because ReadChefEffects gives each one
// value per class column.
void ReadChefClasses(const CSVTable& t, BalanceTables& b) {
    // Every class but the top one promotes to the next.
    const std::size_t promotions = b.chefByClass[0].size() - 1;
    // Five class columns need four rows here. A chef with a single class needs none, which is why
    // the declaration sets leastRows to 0.
    if (t.rows().size() != promotions) {
        t.FailFile("the chef has " + std::to_string(promotions + 1) + " classes in ChefEffects, so " +
                   std::to_string(promotions) + " promotion rows are needed, one per class below the top; " +
                   "the table has " + std::to_string(t.rows().size()));
    }
    const std::size_t chance = t.Column("PromotionChance");
    const std::size_t crystals = t.Column("PromotionCrystals");
    for (const Row& row : t.rows()) {
        b.chefPromotions.push_back({t.Float(row, chance), t.Int(row, crystals)});
    }
}

void ReadBuilding(const CSVTable& t, BalanceTables& b) {
    const std::size_t price = t.Column("UpgradePrice");
    std::array<std::size_t, BalanceTables::kBuildingEffectRows> effects{};
    for (std::size_t e = 0; e < effects.size(); ++e) {
        // Resolved in the order of kBuildingEffectNames, so index e means the same effect in this
        // array, in the names and in BuildingLevel::effects, wherever the column stands in the
        // file.
        effects[e] = t.Column(BalanceTables::kBuildingEffectNames[e]);
    }
    const auto& rows = t.rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        BalanceTables::BuildingLevel l;
        for (std::size_t e = 0; e < effects.size(); ++e) {
            l.effects[e] = t.Float(row, effects[e]);
        }
        // Only a level with another above it has a price to read. At the top level the cell must
        // be empty and upgradePrice keeps its 0.
        if (i + 1 < rows.size()) {
            l.upgradePrice = t.Double(row, price);
        } else if (!t.IsEmpty(row, price)) {
            t.Fail(row, price, "the top level has no upgrade price");
        }
        b.buildingLevels.push_back(l);
    }
}

void ReadBuffs(const CSVTable& t, BalanceTables& b) {
    const std::size_t crystals = t.Column("Crystals");
    const std::size_t days = t.Column("Days");
    // Rows are found by name, so their order in the file is free, while the index follows
    // kBuffNames and with it the order of the record's buff counters.
    for (std::size_t i = 0; i < BalanceTables::kBuffNames.size(); ++i) {
        const Row& row = RowNamed(t, "Buff", BalanceTables::kBuffNames[i]);
        b.buffs[i] = {t.Int(row, crystals), t.Int(row, days)};
    }
}

void ReadExchange(const CSVTable& t, BalanceTables& b) {
    const std::size_t crystals = t.Column("Crystals");
    const std::size_t multiplier = t.Column("Multiplier");
    for (const Row& row : t.rows()) {
        b.exchangeOffers.push_back({t.Int(row, crystals), t.Float(row, multiplier)});
    }
}

void ReadMarketing(const CSVTable& t, BalanceTables& b) {
    const std::size_t gold = t.Column("Gold");
    const std::size_t like = t.Column("Like");
    for (const Row& row : t.rows()) {
        b.marketingOffers.push_back({t.Int(row, gold), t.Int(row, like)});
    }
}

// Fills the quest chain with counters and counts. The reward text is only checked here, so that a
// faulty one is reported with its row and column; it is not stored in BalanceTables.
void ReadQuests(const CSVTable& t, BalanceTables& b) {
    const std::size_t counter = t.Column("Counter");
    const std::size_t count = t.Column("Count");
    const std::size_t reward = t.Column("Reward");
    for (const Row& row : t.rows()) {
        const std::string& name = t.Text(row, counter);
        const auto named = QuestCounterNamed(name);
        if (!named) {
            t.Fail(row, counter, Quoted(name) + " is not a quest counter");
        }
        b.questChain.push_back({*named, t.Double(row, count)});
        // The letter and amount the quest popup grants ("d100"), in the dialect of the quest
        // reward table, where a comma may stand anywhere among the amount's digits.
        const std::string& text = t.Text(row, reward);
        if (std::string_view("dmfelp").find(text.front()) == std::string_view::npos) {
            t.Fail(row, reward, Quoted(text) + " does not start with a reward letter (d, m, f, e, l or p)");
        }
        // For "d100" the letter is cut off and "100" is parsed; the resulting amount is dropped,
        // since only its form matters here.
        if (!NumberText::ParseDouble(std::string_view(text).substr(1),
                                     {.thousands = NumberText::Thousands::Anywhere})) {
            t.Fail(row, reward, Quoted(text) + " has no amount after its letter");
        }
    }
}

}  // namespace

// These macros turn the header's lists into initializers, so that names and ranges are written
// once: the first entry of FRYSHOP_ECONOMY_ROWS becomes {"RecipePriceScale", 0.0, 1e6}.
#define FRYSHOP_ECONOMY_DECLARED(row, member, least, most) {#row, least, most},
#define FRYSHOP_EFFECT_ROW_DECLARED(row, least, most) {#row, least, most},
#define FRYSHOP_EFFECT_COLUMN_DECLARED(column, least, most) {#column, Holds::Single, least, most},
// Drops the icon and rank of a buff. The row's range stays at 0 to 0 and is not consulted, because
// both columns of Buffs have ranges of their own.
#define FRYSHOP_NAMED_ROW_DECLARED(row, ...) {#row},

// Built at the first call and kept for the rest of the run, so pointers and references into it
// stay valid. The numbers after a table's rows are leastRows and mostRows, with the struct's
// defaults where they are left out. The upper bound of Gold is the largest 32-bit signed number,
// which lets the cell be read as an Int.
const std::vector<BalanceTableDeclaration>& BalanceTables::Declarations() {
    // Money within 1e18 gold (a late game holds about 1e15), whole numbers within what the
    // record keeps, percentages as the rules can use them.
    static const std::vector<BalanceTableDeclaration> kDeclarations = {
        {"TaxBands",
         ReadTax,
         "Band",
         Keys::Free,
         {{.name = "Width", .least = 1.0, .most = 1e18, .lastRowEmpty = true}, {.name = "Rate", .most = 1.0}},
         {}},
        {"Economy",
         ReadEconomy,
         "Name",
         Keys::Named,
         {{.name = "Value", .rangeByRow = true}},
         {FRYSHOP_ECONOMY_ROWS(FRYSHOP_ECONOMY_DECLARED)}},
        {"ChefEffects",
         ReadChefEffects,
         "Effect",
         Keys::Named,
         {{"PerLevel", Holds::Single, -100.0, 100.0},
          {.name = "Class#", .holds = Holds::Single, .rangeByRow = true}},
         {FRYSHOP_CHEF_EFFECT_ROWS(FRYSHOP_EFFECT_ROW_DECLARED)}},
        {"ChefClasses",
         ReadChefClasses,
         "Class",
         Keys::Numbered,
         {{"PromotionChance", Holds::Single, 0.0, 100.0}, {"PromotionCrystals", Holds::Whole, 0.0, 1e6}},
         {},
         0},
        {"BuildingLevels",
         ReadBuilding,
         "Level",
         Keys::Numbered,
         {{.name = "UpgradePrice", .least = 1.0, .most = 1e18, .lastRowEmpty = true},
          FRYSHOP_BUILDING_EFFECT_COLUMNS(FRYSHOP_EFFECT_COLUMN_DECLARED)},
         {}},
        {"Buffs",
         ReadBuffs,
         "Buff",
         Keys::Named,
         {{"Crystals", Holds::Whole, 0.0, 1e6}, {"Days", Holds::Whole, 1.0, 3650.0}},
         {FRYSHOP_BUFF_ROWS(FRYSHOP_NAMED_ROW_DECLARED)}},
        {"ExchangeOffers",
         ReadExchange,
         "Offer",
         Keys::Numbered,
         {{"Crystals", Holds::Whole, 0.0, 1e6}, {"Multiplier", Holds::Single, 0.0, 1000.0}},
         {},
         1,
         kMaxOffers},
        {"MarketingOffers",
         ReadMarketing,
         "Offer",
         Keys::Numbered,
         {{"Gold", Holds::Whole, 0.0, 2147483647.0}, {"Like", Holds::Whole, 0.0, 1e6}},
         {},
         1,
         kMaxOffers},
        {"ChickenQuestReward",
         ReadQuests,
         "Index",
         Keys::Numbered,
         {{.name = "Counter", .holds = Holds::Text},
          {"Count", Holds::Double, 0.0, 1e18},
          {.name = "Reward", .holds = Holds::Text}},
         {}},
    };
    return kDeclarations;
}

#undef FRYSHOP_ECONOMY_DECLARED
#undef FRYSHOP_EFFECT_ROW_DECLARED
#undef FRYSHOP_EFFECT_COLUMN_DECLARED
#undef FRYSHOP_NAMED_ROW_DECLARED

const BalanceTableDeclaration* BalanceTables::Declaration(std::string_view file) {
    for (const BalanceTableDeclaration& entry : Declarations()) {
        if (entry.file == file) {
            return &entry;
        }
    }
    return nullptr;
}

BalanceTables BalanceTables::Load(const std::string& dir) {
    return BalanceSheets::Read(dir).Tables();
}

namespace {
// A function static, built at first use, that Override writes and Current reads.
std::optional<BalanceTables>& Overridden() {
    static std::optional<BalanceTables> tables;
    return tables;
}
}  // namespace

// A caller should not keep the reference across Override or a change of folder, since either can
// replace or destroy the tables behind it.
const BalanceTables& BalanceTables::Current() {
    // An override wins before the folder is looked at, so no file is read while one is set.
    if (const auto& overridden = Overridden()) {
        return *overridden;
    }
    static std::optional<BalanceTables> cached;
    // Asked for on every sale: the folder's path is compared only when it may have changed.
    static std::uint64_t cachedVersion = 0;
    const std::uint64_t version = Resources::TablesDirVersion();
    if (!cached || version != cachedVersion) {
        const std::string& dir = Resources::TablesDir();
        // A new version with the same path only updates cachedVersion below; the files are not
        // read again.
        if (!cached || cached->dir != dir) {
            // Emptied before loading, so when Load throws no set is left and the next call tries
            // again.
            cached.reset();
            cached = Load(dir);
        }
        // Reached only once the tables match the folder, as a throwing Load leaves the older
        // number in place.
        cachedVersion = version;
    }
    return *cached;
}

// The folder's cached set is left alone, so passing nullopt brings it back without a new read if
// the folder is the same.
void BalanceTables::Override(std::optional<BalanceTables> tables) {
    Overridden() = std::move(tables);
}

}  // namespace fry
