/*
 * Turns MainSave records into JSON text and back, and checks that nothing is lost, altered or
 * quietly accepted on the way. Writing goes from a record through ToJson or ToText, reading from
 * parsed JSON through FromJson, and both report trouble as a RecordJsonError. Refusal wraps the
 * reading side, so the tests of bad input can compare the reason as a string. A missing member is
 * allowed and leaves its default, while a member of the wrong kind or an unknown one makes the
 * whole record unreadable.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "StateTestData.h"
#include "state/MainSave.h"
#include "state/RecordJson.h"
#include "state/RecordJsonError.h"

namespace fry {
namespace {

using Json = RecordJson<MainSave>;

TEST(RecordJson, WritesEveryFieldInOrderAsPureAscii) {
    const MainSave record = testing::FullRecord();
    const std::string text = Json::ToText(record);
    for (char c : text) {
        // The cast matters where char is signed: a byte such as 0xEA would be negative there and
        // pass as less than 0x80.
        ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "non-ASCII byte in " << text;
    }
    EXPECT_NE(text.find("\\uac00\\uac8c/"), std::string::npos);  // 가게/
    // ordered_json keeps the members in the order of the text. The plain json type sorts them by
    // key, which would hide the order this test is about.
    const auto parsed = nlohmann::ordered_json::parse(text);
    std::size_t i = 0;
    for (const auto& [key, value] : parsed.items()) {
        EXPECT_EQ(key, MainSave::Fields()[i++].name);
    }
    // The loop only sees members that were written; the count catches fields left out at the end.
    EXPECT_EQ(i, MainSave::Fields().size());
    EXPECT_TRUE(Json::FromJson(parsed) == record);
}

TEST(RecordJson, AbsentArraysAreNullAndReadBackAbsent) {
    const MainSave fresh;
    const auto json = Json::ToJson(fresh);
    // json is const, so asking for the key cannot create it. On a non-const object, operator[]
    // would add a missing member as null, and this check would pass even if the writer had left it
    // out.
    EXPECT_TRUE(json["questProgress"].is_null());
    const MainSave back = Json::FromJson(json);
    EXPECT_FALSE(back.questProgress.present());
    EXPECT_TRUE(back == fresh);
}

TEST(RecordJson, FloatsReadBackExactlyAndShortly) {
    MainSave record;
    record.bgmVolume = 0.1f;
    // Widened to double, 0.1f is 0.10000000149..., and that must not be what gets written. The
    // comma in the searched text makes sure that the number ends after 0.1.
    EXPECT_NE(Json::ToText(record).find("\"bgmVolume\":0.1,"), std::string::npos);
    std::mt19937 gen(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 2000; ++i) {
        // Random bits instead of random values reach the whole range, including tiny subnormals
        // and negative zero. The double below needs two draws of 32 bits.
        float f = std::bit_cast<float>(bits(gen));
        double d = std::bit_cast<double>((static_cast<std::uint64_t>(bits(gen)) << 32) | bits(gen));
        // Infinities and NaNs cannot be written at all, so they are passed over here and have
        // their own test below.
        if (!std::isfinite(f) || !std::isfinite(d)) {
            continue;
        }
        record.chickenMake = f;
        record.gold = d;
        const MainSave back = Json::FromJson(nlohmann::ordered_json::parse(Json::ToText(record)));
        // Compares bits because == takes -0.0 and 0.0 as equal and would miss a lost sign.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back.chickenMake.Get()), std::bit_cast<std::uint32_t>(f)) << f;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back.gold.Get()), std::bit_cast<std::uint64_t>(d)) << d;
    }
}

// The reason a JSON text gives for not being a record, or "" when it is one.
std::string Refusal(const std::string& text, bool* newerGame = nullptr) {
    try {
        // Text that is not JSON makes parse throw an exception of its own type, which is not
        // caught here and fails the calling test.
        Json::FromJson(nlohmann::ordered_json::parse(text));
        return "";
    } catch (const RecordJsonError& e) {
        // Set only on a refusal. When the text is a record, the caller's value stays as it was.
        if (newerGame != nullptr) {
            *newerGame = e.newerGame();
        }
        return e.what();
    }
}

// A record is read whole or not at all: a member that does not fit its field is named, never
// quietly replaced by the default (a save of gold: null loaded as a new shop's 100,000).
TEST(RecordJson, AMemberThatDoesNotFitItsFieldMakesTheRecordUnreadable) {
    const struct {
        std::string member;
        std::string refusal;
    } cases[] = {
        {R"("gold": null)", R"(the member "gold" holds null, not a number)"},
        {R"("gold": "lots")", R"("gold" holds "lots", not a number)"},
        {R"("gold": {"amount": 5})", R"("gold" holds {"amount":5}, not a number)"},
        {R"("likePoint": 1.5)",
         R"("likePoint" holds 1.5, not a whole number from -2147483648 to 2147483647)"},
        {R"("oilStatus": 70000)", R"("oilStatus" holds 70000, not a whole number from -32768 to 32767)"},
        {R"("chickenLevel": 3000000000)", R"("chickenLevel" holds 3000000000)"},
        {R"("bgmVolume": 1e300)", R"("bgmVolume" holds 1e+300, not a number within a float's range)"},
        {R"("shopName": 7)", R"("shopName" holds 7, not a text)"},
        {R"("isCloudLoad": 1)", R"("isCloudLoad" holds 1, not true or false)"},
        {R"("isDebug": "no")", R"("isDebug" holds "no", not true or false)"},
        {R"("questProgress": [1, "x"])", R"("questProgress" holds [1,"x"], not a list of numbers)"},
        {R"("buffLeftDays": 4)", R"("buffLeftDays" holds 4, not a list of numbers (a whole number)"},
        {R"("shopName": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20])",
         R"("shopName" holds a long array, not a text)"},
    };
    for (const auto& c : cases) {
        // The good member in front shows that one misfit is enough to refuse a record that is
        // otherwise readable.
        const std::string refusal = Refusal("{\"crystal\": 5, " + c.member + "}");
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.member << " -> " << refusal;
    }
    // rfind with position 0 can match only at the start, so the message has to begin with these
    // words.
    EXPECT_EQ(Refusal("[1]").rfind("the record is not a JSON object (it is array)", 0), 0u);
    // Whole numbers written with a fraction, and arrays of them, are what they say.
    const MainSave r = Json::FromJson(nlohmann::ordered_json::parse(
        R"({"crystal": 5.0, "inGameDate": 20210304, "buffLeftDays": [1, 2, 3.0], "isChickenBuy": true})"));
    EXPECT_EQ(r.crystal, 5);
    EXPECT_EQ(r.inGameDate, 20210304);
    // The 3.0 in the list counts as the whole number 3, just as 5.0 does for a single field.
    EXPECT_EQ(r.buffLeftDays.Values(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_TRUE(r.isChickenBuy);
}

// A member this game does not know is a record of a newer version of the game: said as such
// first, the members not fitting theirs after it.
TEST(RecordJson, UnknownMembersAreARecordOfANewerGame) {
    const struct {
        std::string text;
        // At most three unknown names are listed and the others counted: five of them give \"a\",
        // \"b\", \"c\" and 2 more.
        std::string refusal;
    } cases[] = {
        {R"({"gold": 5, "loyalty": 3})",
         R"(it comes from a newer version of the game: "loyalty" is not a field of this game's record)"},
        {R"({"a": 1, "b": 2, "c": 3, "d": 4, "e": 5})", R"("a", "b", "c" and 2 more are not fields)"},
        {R"({"gold": {"coins": 1}, "vault": []})",
         R"("vault" is not a field of this game's record; the member "gold" holds {"coins":1})"},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of what is expected, so the flag must have been set by the
        // refusal. The last check does the same with true.
        bool newer = false;
        const std::string refusal = Refusal(c.text, &newer);
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.text << " -> " << refusal;
        EXPECT_TRUE(newer) << c.text;
    }
    bool newer = true;
    EXPECT_NE(Refusal(R"({"gold": null})", &newer), "");
    EXPECT_FALSE(newer);
}

// A figure that is not finite has no JSON form (it would be written null): the record is not
// written, and says which fields hold one.
TEST(RecordJson, AFigureThatIsNotFiniteIsNotWritten) {
    const struct {
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*change)(MainSave&);
        std::string refusal;
    } cases[] = {
        {[](MainSave& r) { r.gold = std::numeric_limits<double>::infinity(); }, R"("gold" holds a figure)"},
        {[](MainSave& r) { r.gameTimeScale = std::numeric_limits<float>::quiet_NaN(); },
         R"("gameTimeScale")"},
        {[](MainSave& r) {
             // A record that has not been through Init has absent arrays, so there would be no
             // element 3 to change.
             r.Init();
             r.questProgress[3] = -std::numeric_limits<double>::infinity();
         },
         R"("questProgress")"},
        {[](MainSave& r) {
             // Two bad fields in one record must both be named, not just the first one met.
             r.dailyRevenue = std::numeric_limits<double>::infinity();
             r.monthlyRevenue = std::numeric_limits<double>::quiet_NaN();
         },
         R"("dailyRevenue", "monthlyRevenue" hold a figure that is not finite)"},
    };
    for (const auto& c : cases) {
        MainSave record;
        c.change(record);
        try {
            Json::ToText(record);
            ADD_FAILURE() << c.refusal << " was written";
        } catch (const RecordJsonError& e) {
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
        }
    }
}

TEST(RecordJson, AnOpenReceiptIsKeptAndOlderRecordsWithoutItReadAsNone) {
    MainSave record;
    record.pendingReceipt = "\xec\x9b\x94\xeb\xa7\x90\xec\xa0\x95\xec\x82\xb0";  // 월말정산
    const MainSave back = Json::FromJson(nlohmann::ordered_json::parse(Json::ToText(record)));
    EXPECT_EQ(back.pendingReceipt.Get(), record.pendingReceipt.Get());
    // Erasing the member gives the form of a record written before the field existed. It then
    // reads as the default text, unlike a member that is present but null, which is refused.
    auto older = Json::ToJson(record);
    older.erase("pendingReceipt");
    EXPECT_EQ(Json::FromJson(older).pendingReceipt.Get(), "");
}

TEST(RecordJson, InvalidUtf8InATextDoesNotStopTheSave) {
    MainSave record;
    // The bytes FF and FE never occur in valid UTF-8. By default nlohmann's dump throws on them,
    // so the writer must ask for replacement instead.
    record.shopName = std::string("ab\xff\xfe", 4);
    const std::string text = Json::ToText(record);
    EXPECT_NE(text.find("ab\\ufffd"), std::string::npos);
}

}  // namespace
}  // namespace fry
