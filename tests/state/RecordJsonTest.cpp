/*
 * Takes a MainSave through JSON and back, and checks that nothing is lost on the way and that odd
 * input ends in default values, not in a failure. The tests build a record or a JSON literal, pass
 * it through ToText, ToJson or FromJson, and compare the result with the starting record or a
 * default-constructed one. FromJson can also fill a list of notes, which shows whether a member
 * was quietly accepted or turned away.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "StateTestData.h"
#include "state/MainSave.h"
#include "state/RecordJson.h"

namespace fry {
namespace {

using Json = RecordJson<MainSave>;

TEST(RecordJson, WritesEveryFieldInOrderAsPureAscii) {
    const MainSave record = testing::FullRecord();
    const std::string text = Json::ToText(record);
    for (char c : text) {
        ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "non-ASCII byte in " << text;
    }
    EXPECT_NE(text.find("\\uac00\\uac8c/"), std::string::npos);  // 가게/
    // The ordered variant keeps members in the order of the text. Plain nlohmann::json sorts them
    // by name, and pairing the i-th member with the i-th field below would then fail.
    const auto parsed = nlohmann::ordered_json::parse(text);
    std::size_t i = 0;
    for (const auto& [key, value] : parsed.items()) {
        EXPECT_EQ(key, MainSave::Fields()[i++].name);
    }
    // The loop alone would pass if the text stopped short of the last fields.
    EXPECT_EQ(i, MainSave::Fields().size());
    EXPECT_TRUE(Json::FromJson(parsed) == record);
}

TEST(RecordJson, AbsentArraysAreNullAndReadBackAbsent) {
    const MainSave fresh;
    const auto json = Json::ToJson(fresh);
    EXPECT_TRUE(json["questProgress"].is_null());
    const MainSave back = Json::FromJson(json);
    EXPECT_FALSE(back.questProgress.present());
    EXPECT_TRUE(back == fresh);
}

TEST(RecordJson, FloatsReadBackExactlyAndShortly) {
    MainSave record;
    record.bgmVolume = 0.1f;
    // The comma after 0.1 pins the short form: the same float widened to double would print as
    // 0.10000000149011612.
    EXPECT_NE(Json::ToText(record).find("\"bgmVolume\":0.1,"), std::string::npos);
    std::mt19937 gen(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    // Random bit patterns reach subnormals and extreme exponents that picked values would miss.
    // NaN and infinity are skipped because JSON has no number for them.
    for (int i = 0; i < 2000; ++i) {
        float f = std::bit_cast<float>(bits(gen));
        double d = std::bit_cast<double>((static_cast<std::uint64_t>(bits(gen)) << 32) | bits(gen));
        if (!std::isfinite(f) || !std::isfinite(d)) {
            continue;
        }
        record.chickenMake = f;
        record.gold = d;
        const MainSave back = Json::FromJson(nlohmann::ordered_json::parse(Json::ToText(record)));
        // Bits are compared, not values, so that -0.0 coming back as 0.0 would be noticed.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back.chickenMake.Get()), std::bit_cast<std::uint32_t>(f)) << f;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back.gold.Get()), std::bit_cast<std::uint64_t>(d)) << d;
    }
}

TEST(RecordJson, WrongTypesFallBackToTheDefaultAndUnknownMembersAreIgnored) {
    const auto json = nlohmann::ordered_json::parse(R"({
        "gold": "lots", "crystal": 5.0, "likePoint": 1.5, "shopName": 7, "inGameDate": 20210304,
        "oilStatus": 70000, "bgmVolume": 1e300, "sfxVolume": 0.25, "isCloudLoad": 1,
        "questProgress": [1, "x"], "buffLeftDays": [1, 2, 3.0], "isChickenBuy": true,
        "chickenLevel": 3000000000, "whatever": {"a": 1}
    })");
    // Eight members fall back here: gold, likePoint, shopName, oilStatus, bgmVolume, isCloudLoad,
    // questProgress and chickenLevel. With the unknown one that makes nine notes.
    std::vector<std::string> notes;
    const MainSave r = Json::FromJson(json, &notes);
    const MainSave d;
    EXPECT_EQ(r.gold, d.gold.Get());
    // A whole number written with a fraction part counts as an integer, so 5.0 gives 5, while 1.5
    // for likePoint is refused, not rounded.
    EXPECT_EQ(r.crystal, 5);
    EXPECT_EQ(r.likePoint, d.likePoint.Get());
    EXPECT_EQ(r.shopName.Get(), "");
    EXPECT_EQ(r.inGameDate, 20210304);
    EXPECT_EQ(r.oilStatus, d.oilStatus.Get());
    EXPECT_EQ(r.bgmVolume, 1.0f);
    EXPECT_EQ(r.sfxVolume, 0.25f);
    EXPECT_FALSE(r.isCloudLoad);
    // One bad element drops the whole array: [1, "x"] reads as absent, not as [1].
    EXPECT_FALSE(r.questProgress.present());
    EXPECT_EQ(r.buffLeftDays.Values(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_TRUE(r.isChickenBuy);
    EXPECT_EQ(r.chickenLevel, 0);
    // One note per member that fell back, and one for the stranger.
    EXPECT_EQ(notes.size(), 9u);
    EXPECT_NE(notes.back().find("whatever"), std::string::npos);
}

TEST(RecordJson, AnOpenReceiptIsKeptAndOlderRecordsWithoutItReadAsNone) {
    MainSave record;
    record.pendingReceipt = "\xec\x9b\x94\xeb\xa7\x90\xec\xa0\x95\xec\x82\xb0";  // 월말정산
    const MainSave back = Json::FromJson(nlohmann::ordered_json::parse(Json::ToText(record)));
    EXPECT_EQ(back.pendingReceipt.Get(), record.pendingReceipt.Get());
    auto older = Json::ToJson(record);
    // A missing member is normal for an older file, so it takes its default without a note, unlike
    // a member of the wrong type.
    older.erase("pendingReceipt");
    std::vector<std::string> notes;
    EXPECT_EQ(Json::FromJson(older, &notes).pendingReceipt.Get(), "");
    EXPECT_TRUE(notes.empty());
}

TEST(RecordJson, InvalidUtf8InATextDoesNotStopTheSave) {
    MainSave record;
    // The bytes ff and fe never occur in UTF-8. nlohmann's dump throws on them by default, which
    // would lose the whole save over one bad name; here U+FFFD takes their place.
    record.shopName = std::string("ab\xff\xfe", 4);
    const std::string text = Json::ToText(record);
    EXPECT_NE(text.find("ab\\ufffd"), std::string::npos);
}

}  // namespace
}  // namespace fry
