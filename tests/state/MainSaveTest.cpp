/*
 * Checks the game's save record: its defaults, its field table, the operations on money and stock,
 * and the repairs that Init makes. MainSaveTest gives each test a headless runtime and collects
 * the calls of the static delta effect sink, so that a test can compare what was shown with what
 * was stored. The tests at the end cover the Obscured wrappers, which keep a masked form of a
 * value in memory, and show that the masks leave the game's random numbers alone.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <set>
#include <vector>

#include "engine/FakePlatform.h"
#include "engine/headless/HeadlessRuntime.h"
#include "state/MainSave.h"
#include "state/QuestIndexEnum.h"

namespace fry {
namespace {

struct Delta {
    int kind;
    double quantity;
    bool operator==(const Delta&) const = default;
};

class MainSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The sink is static while the lambda holds this fixture's address, so TearDown has to
        // clear it; a later call would otherwise reach a destroyed object.
        MainSave::deltaEffectSink = [this](int kind, double q) { deltas.push_back({kind, q}); };
    }
    void TearDown() override { MainSave::deltaEffectSink = nullptr; }

    HeadlessRuntime h;
    std::vector<Delta> deltas;
};

TEST_F(MainSaveTest, NewRecordHasTheDefaults) {
    const MainSave s;
    EXPECT_EQ(s.gold, 100000.0);
    EXPECT_EQ(s.likePoint, 100);
    EXPECT_EQ(s.inGameDate, 20200101);
    EXPECT_EQ(s.inGameTime, 1800);
    EXPECT_EQ(s.rawChickenPrice, 7000);
    EXPECT_EQ(s.chickenPrice, 16000);
    EXPECT_EQ(s.oilStatus, 4);
    EXPECT_EQ(s.fryingChickenBestForOil, 100.0);
    EXPECT_EQ(s.chickenMakeLevel, 1);
    EXPECT_EQ(s.employeeLevel, 1);
    EXPECT_EQ(s.chickenMaxLevel, 55);
    EXPECT_EQ(s.questMaxIndex, 48);
    EXPECT_EQ(s.buildingMax, 4);
    EXPECT_EQ(s.chefMaxLevel, 70);
    EXPECT_EQ(s.buffCount, 4);
    for (float v : {s.bgmVolume.Get(), s.sfxVolume.Get(), s.bgmMaxVolume.Get(), s.sfxMaxVolume.Get(),
                    s.gameTimeScale.Get()}) {
        EXPECT_EQ(v, 1.0f);
    }
    EXPECT_TRUE(s.shopName.empty());
    // Absent is not the same as empty: a new record has no arrays until Init makes them.
    EXPECT_FALSE(s.questProgress.present());
    EXPECT_FALSE(s.buffLeftDays.present());
    EXPECT_FALSE(s.isDebug);
}

TEST_F(MainSaveTest, FieldTableListsEveryFieldOnceInDeclaredOrder) {
    const auto& fields = MainSave::Fields();
    ASSERT_EQ(fields.size(), 46u);
    EXPECT_EQ(fields.front().name, "gold");
    EXPECT_EQ(fields[14].name, "oilStatus");
    EXPECT_EQ(fields[14].kind(), FieldKind::Int16);
    EXPECT_EQ(fields[34].name, "questProgress");
    EXPECT_EQ(fields.back().name, "isDebug");
    EXPECT_EQ(fields.back().kind(), FieldKind::PlainBool);
    std::set<std::string_view> names;
    for (const auto& f : fields) {
        names.insert(f.name);
    }
    EXPECT_EQ(names.size(), fields.size());
}

// The record's fields as its list declares them, and nothing else.
#define FRYSHOP_LISTED_MEMBER(type, name, init) type name = init;
// Takes types, names, initialisers and order from the list, so a layout that differs from
// MainSave's points to members declared outside it.
struct ListedFieldsOnly {
    FRYSHOP_MAIN_SAVE_FIELDS(FRYSHOP_LISTED_MEMBER)
};
#undef FRYSHOP_LISTED_MEMBER

template <class R, class M>
std::ptrdiff_t OffsetIn(const R& record, const M& member) {
    return reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(&record);
}

// A member declared beside the field list instead of in it would be lost by every reader and
// writer without a word; it shows here as listed fields that moved or a record grown larger.
TEST_F(MainSaveTest, TheRecordHoldsNoMemberBesideItsFieldList) {
    const MainSave record;
    const ListedFieldsOnly listed;
// Expands to one check per listed field, with the field's name in the failure message. The offsets
// show a member placed before or between the fields; the size check that follows is there for one
// at the end.
#define FRYSHOP_SAME_PLACE(type, name, init) \
    EXPECT_EQ(OffsetIn(record, record.name), OffsetIn(listed, listed.name)) << #name;
    FRYSHOP_MAIN_SAVE_FIELDS(FRYSHOP_SAME_PLACE)
#undef FRYSHOP_SAME_PLACE
    EXPECT_EQ(sizeof(MainSave), sizeof(ListedFieldsOnly));
}

TEST_F(MainSaveTest, GoldOperationsRoundTiesToEvenAndKeepTheAccounts) {
    MainSave s;
    // Amounts are rounded first, halves to the even neighbour, and gold and accounts both take the
    // rounded figure: 2.5 adds 2 and 3.5 takes away 4, so the gold runs 100000, 100002, 99998.
    s.AddGold(2.5);
    EXPECT_EQ(s.gold, 100002.0);
    EXPECT_EQ(s.dailyRevenue, 2.0);
    EXPECT_EQ(s.monthlyRevenue, 2.0);
    s.MinusGold(3.5);
    EXPECT_EQ(s.gold, 99998.0);
    EXPECT_EQ(s.dailyCost, 4.0);
    EXPECT_EQ(s.monthlyCost, 4.0);
    s.AddGoldWithoutAccounting(-2.5);   // -2 (ties to even)
    s.MinusGoldWithoutAccounting(0.5);  // 0
    EXPECT_EQ(s.gold, 99996.0);
    EXPECT_EQ(s.dailyRevenue, 2.0);
    EXPECT_EQ(s.dailyCost, 4.0);
    s.MinusGold(200000);  // may go below zero
    EXPECT_EQ(s.GetGold(), -100004.0);
    EXPECT_TRUE(deltas.empty());
}

TEST_F(MainSaveTest, StockAndCurrencyOperationsShowTheirDelta) {
    MainSave s;
    s.AddRawChicken(-3);
    s.AddFriedChicken(4.5);
    s.AddCrystal(7);
    s.AddLikePoint(-200);
    EXPECT_EQ(s.rawChicken, -3.0);
    EXPECT_EQ(s.friedChicken, 4.0);
    EXPECT_EQ(s.crystal, 7);
    EXPECT_EQ(s.GetLikePoint(), 25);  // the floor; the effect still shows -200
    // The first number is the kind: 1 raw chicken, 0 fried chicken, 2 crystals, 3 likes. The
    // quantity is the rounded amount, 4 for 4.5, and the list keeps the order of the calls.
    EXPECT_EQ(deltas, (std::vector<Delta>{{1, -3}, {0, 4}, {2, 7}, {3, -200}}));
    deltas.clear();
    s.InitNewDay();
    EXPECT_EQ(s.rawChicken, 0.0);
    EXPECT_EQ(s.friedChicken, 0.0);
    EXPECT_TRUE(deltas.empty());
}

TEST_F(MainSaveTest, CurrencyArgumentsPassThroughSinglePrecision) {
    MainSave s;
    s.crystal = 0;
    s.AddCrystal(16777217);  // 2^24 + 1 is not a float: becomes 2^24
    EXPECT_EQ(s.crystal, 16777216);
    s.likePoint = 0;
    // 0 + 24 stays below the floor, so 25 is stored; the next 1 counts from there and gives 26.
    s.AddLikePoint(24);
    EXPECT_EQ(s.likePoint, 25);
    s.AddLikePoint(1);
    EXPECT_EQ(s.likePoint, 26);
    // Beyond the range the count stops at its end instead of wrapping negative.
    s.AddCrystal(2147483647);
    // As a float, 2147483647 rounds up to 2147483648, which no longer fits an int32, so even a
    // single such call needs the limit.
    s.AddCrystal(2147483647);
    EXPECT_EQ(s.crystal, 2147483647);
}

TEST_F(MainSaveTest, InitRepairsArraysAndMarksANamedShop) {
    MainSave fresh;
    fresh.Init();
    EXPECT_EQ(fresh.questProgress.Values(), std::vector<double>(48, 0.0));
    EXPECT_EQ(fresh.buffLeftDays.Values(), std::vector<std::int32_t>(4, 0));

    MainSave named;
    named.shopName = "치킨집";
    // The ten old entries stay and 38 zeros follow them. Because the shop has a name, Init also
    // sets the SetName entry to 1.
    named.questProgress = ObscuredArray<double>(std::vector<double>(10, 2.0));
    named.Init();
    ASSERT_EQ(named.questProgress.size(), 48u);
    EXPECT_EQ(named.questProgress[QuestIndexEnum::SetName], 1.0);
    EXPECT_EQ(named.questProgress[9], 2.0);
    EXPECT_EQ(named.questProgress[10], 0.0);

    MainSave longer;
    longer.questProgress = ObscuredArray<double>(std::vector<double>(60, 5.0));
    longer.Init();
    // Init does not shorten an array: entries beyond questMaxIndex are kept.
    EXPECT_EQ(longer.questProgress.size(), 60u);
}

TEST_F(MainSaveTest, InitSurvivesBrokenLengths) {
    MainSave s;
    // The lengths are ordinary fields of the record, so Init has to bear odd values: a negative
    // one counts as 0, and a huge one is cut to kMaxArrayLength.
    s.questMaxIndex = -5;
    s.buffCount = 2000000000;
    s.shopName = "x";
    s.Init();
    EXPECT_EQ(s.questProgress.size(), 0u);  // nothing to mark, and no crash
    EXPECT_EQ(s.buffLeftDays.size(), static_cast<std::size_t>(MainSave::kMaxArrayLength));
}

TEST_F(MainSaveTest, DebugSwitchOnlyInsideTheEditor) {
    MainSave outside;
    outside.isDebug = true;
    outside.Init();
    EXPECT_FALSE(outside.isDebug);
    EXPECT_EQ(outside.gold, 100000.0);

    h.platform().platform = RuntimePlatform::Editor;
    MainSave inside;
    inside.isDebug = true;
    inside.Init();
    EXPECT_TRUE(inside.isDebug);
    // Init adds 1e22 to the gold. The expected value is written as the same sum, although doubles
    // of that size lie about two million apart and the 100000 vanishes in it.
    EXPECT_EQ(inside.gold, 100000.0 + 1e22);
}

TEST_F(MainSaveTest, GetValidArrayKeepsLongArraysAndPadsShortOnes) {
    EXPECT_EQ(MainSave::GetValidArray(ObscuredArray<int>::Absent(), 3, 9).Values(),
              (std::vector<int>{9, 9, 9}));
    EXPECT_EQ(MainSave::GetValidArray(ObscuredArray<int>{1}, 3, 9).Values(), (std::vector<int>{1, 9, 9}));
    EXPECT_EQ(MainSave::GetValidArray(ObscuredArray<int>{1, 2, 3, 4}, 3, 9).Values(),
              (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(MainSave::GetValidArray(ObscuredArray<int>{}, 0, 9).present());
}

TEST(Obscured, ReadsPlainButStoresMasked) {
    Obscured<double> gold = 1500.0;
    gold += 5;
    double g = gold;
    EXPECT_EQ(g, 1505.0);
    // The plain bit pattern is not what sits in memory.
    const double plain = 1505.0;
    // Compares the leading bytes of the wrapper itself, not the value it converts to, with those
    // of a plain 1505.0.
    EXPECT_NE(std::memcmp(&gold, &plain, sizeof plain), 0);

    Obscured<std::int32_t> count;
    ++count;
    count *= 10;
    count -= 3;
    EXPECT_EQ(count, 7);
    EXPECT_EQ(count++, 7);
    EXPECT_EQ(count, 8);

    Obscured<std::string> name = "가게";
    EXPECT_TRUE(name == "가게");
    EXPECT_EQ(name.Get(), "가게");
    EXPECT_EQ(std::string(name).find("가게"), 0u);

    ObscuredArray<double> progress(std::vector<double>(5, 0.0));
    progress[3] += 1.5;
    progress[QuestIndexEnum::TotalRevenue] = 2.0;
    EXPECT_EQ(progress.Values(), (std::vector<double>{0, 0, 0, 1.5, 2.0}));
    EXPECT_THROW(progress[5], std::out_of_range);
}

TEST(Obscured, MasksDoNotDrawFromTheGameRandomSource) {
    // Two fresh runtimes give the same first random number. The 100 writes fall between the
    // creation of `b` and its first draw, so a mask drawn from the game's source would shift that
    // number.
    HeadlessRuntime a;
    const auto first = a.runtime().random().NextU64();
    HeadlessRuntime b;
    MainSave s;
    for (int i = 0; i < 100; ++i) {
        s.gold += 1;
    }
    EXPECT_EQ(b.runtime().random().NextU64(), first);
}

}  // namespace
}  // namespace fry
