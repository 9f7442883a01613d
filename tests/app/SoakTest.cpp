#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "BuildSettings.h"
#include "HeadlessGame.h"
#include "RandomPlayer.h"
#include "Simulation.h"
#include "core/Calendar.h"
#include "core/ObjectPooler.h"
#include "engine/Runtime.h"
#include "state/MainSave.h"
#include "state/RecordJson.h"
#include "state/SaveFileCodec.h"

namespace fry {
namespace {

using Json = nlohmann::ordered_json;

// Far above what a day of play keeps out of the pool or in the scene; a leak passes it
// within days.
constexpr std::size_t kMostPooledOut = 2000;
constexpr int kMostObjects = 6000;

bool Whole(double v) {
    return std::isfinite(v) && v == std::round(v);
}

// Every value of the record's JSON is a real number, text or flag: a NaN or an infinity
// is written as null.
void ExpectNoNull(const Json& j, const std::string& where) {
    if (j.is_null()) {
        ADD_FAILURE() << where << " is null (NaN or infinity, or an array that went missing)";
    } else if (j.is_number_float()) {
        EXPECT_TRUE(std::isfinite(j.get<double>())) << where;
    } else if (j.is_structured()) {
        for (const auto& [key, value] : j.items()) {
            ExpectNoNull(value, where + "." + key);
        }
    }
}

// Plays `days` days of restless play and checks the shop after each one.
void Soak(int days, std::uint64_t seed) {
    HeadlessGame::Options options;
    options.seed = seed;
    // With everything a player would see: the pool and the scene are checked for leaks.
    options.showView = true;
    options.keepSaves = true;
    HeadlessGame game(options);
    RandomPlayer player(game, seed * 7919 + 1);
    player.OpenShop();
    std::int32_t date = HeadlessGame::record().inGameDate;
    int midnights = 0;
    for (int day = 0; day < days; ++day) {
        ASSERT_NO_THROW(player.PlayDay()) << "day " << day;
        midnights += player.reachedMidnight() ? 1 : 0;
        const MainSave& r = HeadlessGame::record();
        const std::string at = "day " + std::to_string(day) + " (" + std::to_string(r.inGameDate.Get()) + ")";
        ASSERT_EQ(r.inGameDate, Calendar::ToDate(Calendar::AddDate(date, 1))) << at;
        date = r.inGameDate;
        EXPECT_TRUE(Whole(r.gold)) << at << ": gold " << r.gold.Get();
        EXPECT_TRUE(Whole(r.rawChicken)) << at << ": raw " << r.rawChicken.Get();
        EXPECT_TRUE(Whole(r.friedChicken)) << at << ": fried " << r.friedChicken.Get();
        EXPECT_GE(r.likePoint, 25) << at;
        ExpectNoNull(RecordJson<MainSave>::ToJson(r), "record");

        ASSERT_NE(ObjectPooler::instance, nullptr) << at;
        EXPECT_LE(ObjectPooler::instance->pooledObjects.size(), kMostPooledOut) << at;
        EXPECT_LE(game.rt().ObjectCount(), kMostObjects) << at;

        // The day's save, as the game wrote it when the date moved on, is this record.
        const Json stored =
            SaveFileCodec::Open(Simulation::ReadFile(game.SaveFilePath()), build::kSavePassword);
        EXPECT_TRUE(RecordJson<MainSave>::FromJson(stored) == r) << at;
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
    // Both kinds of day came up.
    EXPECT_GT(midnights, 0);
    EXPECT_LT(midnights, days);
}

// A few weeks, for every test run: over a month's end, with sold-out days and days that
// reach midnight.
TEST(SoakTest, AFewWeeksOfRestlessPlay) {
    Soak(40, 2024);
}

// Ten in-game years, for `make soak` (FRYSHOP_SOAK_FULL=1); labelled "soak".
TEST(LongSoak, TenYearsOfRestlessPlay) {
    const char* full = std::getenv("FRYSHOP_SOAK_FULL");
    if (full == nullptr || std::string(full) != "1") {
        GTEST_SKIP() << "the ten-year soak runs with FRYSHOP_SOAK_FULL=1 (make soak)";
    }
    Soak(3653, 1);
}

}  // namespace
}  // namespace fry
