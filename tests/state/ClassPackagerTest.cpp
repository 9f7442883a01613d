/*
 * Checks the text form in which ClassPackager stores a MainSave for the cloud: a JSON object whose
 * members hold the Base64 of "tag/value". The tests pack a record and decode single members with
 * FieldText, or build members by hand with Member and read them through Unpack. Reading has three
 * outcomes that the tests keep apart: the value is taken, the field keeps its default, or the
 * whole text is refused.
 */
#include <gtest/gtest.h>

#include "StateTestData.h"
#include "core/Base64.h"
#include "state/ClassPackager.h"
#include "state/MainSave.h"
#include "support/CommaLocale.h"

namespace fry {
namespace {

// Gives the decoded "tag/value" text of one packed field. at() throws when the name is missing,
// and the member must hold valid Base64, so the helper suits texts the packager wrote itself.
std::string FieldText(const nlohmann::json& packed, const std::string& name) {
    return *Base64::Decode(packed.at(name).get<std::string>());
}

std::string Member(const std::string& fieldText) {
    return Base64::Encode(fieldText);
}

std::optional<MainSave> Unpack(const std::string& text) {
    return ClassPackager::GetClassFromStringOrNull<MainSave>(text);
}

TEST(ClassPackager, WritesTheDocumentedForms) {
    MainSave r;
    r.gold = 1500;
    r.buffLeftDays = ObscuredArray<std::int32_t>{0, 3};
    r.bgmVolume = 0.5f;
    const std::string text = ClassPackager::ClassToStringOrNull(r);
    EXPECT_EQ(text.find(' '), std::string::npos);
    // rfind from position 0 tests for a prefix, so gold has to be the first member of the object.
    EXPECT_EQ(text.rfind("{\"gold\":\"ZG91YmxlLzE1MDA=\",", 0), 0u);
    EXPECT_NE(text.find("\"buffLeftDays\":\"aW50W10vWyIwIiwiMyJd\""), std::string::npos);
    const auto packed = nlohmann::json::parse(text);
    // Defaults are written too: an empty name leaves nothing after the slash, and an absent array
    // becomes an empty list. The volume, though a float, carries the tag "string".
    EXPECT_EQ(FieldText(packed, "shopName"), "string/");
    EXPECT_EQ(FieldText(packed, "questProgress"), "double[]/[]");
    EXPECT_EQ(FieldText(packed, "bgmVolume"), "string/0.5");
    EXPECT_EQ(FieldText(packed, "oilStatus"), "short/4");
    EXPECT_EQ(FieldText(packed, "isCloudLoad"), "bool/False");
    EXPECT_EQ(FieldText(packed, "isDebug"), "bool/False");
    EXPECT_EQ(FieldText(packed, "inGameDate"), "int/20200101");
    EXPECT_EQ(ClassPackager::GetValueFromField<MainSave>(r, nullptr), "");
    EXPECT_EQ(ClassPackager::ToString(std::vector<std::string>{"{}", "[]"}, true), "[\"e30=\",\"W10=\"]");
}

TEST(ClassPackager, RoundTripsAFullRecord) {
    const MainSave full = testing::FullRecord();
    const auto back = Unpack(ClassPackager::ClassToStringOrNull(full));
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(*back == full);
    // Quest progress comes back: the cloud copy keeps the player's quests.
    EXPECT_EQ(back->questProgress.Values(), full.questProgress.Values());
}

// A host locale with a decimal comma changes neither the text nor its reading.
TEST(ClassPackager, TheCloudTextIgnoresTheProcessLocale) {
    MainSave r = testing::FullRecord();
    r.bgmVolume = 0.25f;
    r.gold = 2.5e22;
    // Packed before the comma locale comes into force, to have a text to compare with; `comma`
    // then holds until the test ends.
    const std::string inC = ClassPackager::ClassToStringOrNull(r);
    const testing::CommaLocale comma;
    if (!comma.active()) {
        GTEST_SKIP() << "no comma locale can be made here";
    }
    const std::string text = ClassPackager::ClassToStringOrNull(r);
    EXPECT_EQ(text, inC);
    const auto packed = nlohmann::json::parse(text);
    EXPECT_EQ(FieldText(packed, "bgmVolume"), "string/0.25");
    EXPECT_EQ(FieldText(packed, "gold"), "double/2.5E+22");
    const auto back = Unpack(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(*back == r);
}

// A cloud text nested past any record's depth does not unpack (nor reach a writer that
// would recurse through it), neither as the whole text nor inside a JSON field.
TEST(ClassPackager, DeeplyNestedTextsDoNotUnpack) {
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    EXPECT_FALSE(Unpack("{\"gold\":" + deep + "}").has_value());
    EXPECT_FALSE(
        ClassPackager::ReadFieldText(Member("JSONObject/" + Base64::Encode(deep)), FieldKind::String));
    // The same form with two levels is accepted, which ties the refusal above to the depth and not
    // to the tag.
    EXPECT_TRUE(
        ClassPackager::ReadFieldText(Member("JSONObject/" + Base64::Encode("[[1]]")), FieldKind::String));
}

TEST(ClassPackager, TextsRoundTrip) {
    // Only the first slash parts tag from value: "string/x//y/" must give back "x//y/". The empty
    // name has to survive as well.
    for (const std::string name : {"a/b", "치킨집", "", "x//y/"}) {
        MainSave r;
        r.shopName = name;
        const auto back = Unpack(ClassPackager::ClassToStringOrNull(r));
        ASSERT_TRUE(back.has_value()) << name;
        EXPECT_EQ(back->shopName.Get(), name);
    }
}

TEST(ClassPackager, NumbersUseTheGeneralFormat) {
    MainSave r;
    r.gold = 1e22;
    r.dailyCost = 0.12345678901234567;
    r.questProgress = ObscuredArray<double>{1.5e-7};
    const auto packed = nlohmann::json::parse(ClassPackager::ClassToStringOrNull(r));
    EXPECT_EQ(FieldText(packed, "gold"), "double/1E+22");
    // Fifteen significant digits are written, so 0.12345678901234567 becomes 0.123456789012346.
    // The lost digits do not come back: the value read below equals the rounded number, not the
    // one packed.
    EXPECT_EQ(FieldText(packed, "dailyCost"), "double/0.123456789012346");
    EXPECT_EQ(FieldText(packed, "questProgress"), "double[]/[\"1.5E-07\"]");
    const auto back = Unpack(packed.dump());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->gold, 1e22);
    EXPECT_EQ(back->dailyCost, 0.123456789012346);
    EXPECT_EQ(back->questProgress.Values(), std::vector<double>{1.5e-7});
}

TEST(ClassPackager, ReadsByNameInAnyOrderAndKeepsDefaultsForTheRest) {
    // An unknown name is passed over even when its value is no string, and spaces around a number
    // are allowed. An empty list yields an array that is present but has no elements.
    const std::string text = "{\"whatever\":5,\"crystal\":\"" + Member("int/12") + "\",\"gold\":\"" +
                             Member("double/ 7 ") + "\",\"buffLeftDays\":\"" + Member("int[]/[]") + "\"}";
    const auto r = Unpack(text);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->crystal, 12);
    EXPECT_EQ(r->gold, 7.0);
    EXPECT_EQ(r->likePoint, 100);
    EXPECT_TRUE(r->buffLeftDays.present());
    EXPECT_EQ(r->buffLeftDays.size(), 0u);
}

TEST(ClassPackager, TagsThatDoNotFitLeaveTheDefault) {
    // A tag that does not suit its field skips that field alone, and the text still unpacks. The
    // values behind the known tags are sound here; a broken one would fail the whole text, as the
    // next test shows.
    const std::pair<const char*, const char*> cases[] = {
        {"gold", "int/5"},                // a known tag of another kind
        {"crystal", "long/5"},            // a width the record does not use
        {"shopName", "JSONObject/e30="},  // {} as a document
        {"likePoint", "decimal/5"},       // a tag the reader does not know
        {"buffLeftDays", "List<int>/[\"1\"]"},
        {"questProgress", "List<double>/[\"x\"]"},  // unknown tag: not even looked at
    };
    for (const auto& [field, fieldText] : cases) {
        const auto r = Unpack(std::string("{\"") + field + "\":\"" + Member(fieldText) + "\"}");
        ASSERT_TRUE(r.has_value()) << fieldText;
        EXPECT_TRUE(*r == MainSave()) << fieldText;
    }
}

TEST(ClassPackager, AMalformedTextFailsAsAWhole) {
    // A sound member to stand in front of the bad one: a reader that kept what it had read so far
    // would return a record with crystal 12.
    const std::string good = "\"crystal\":\"" + Member("int/12") + "\"";
    // 2147483648 is one above the int32 maximum, 40000 exceeds the 32767 of a short, and 1E+39 the
    // float range. Some tags do not suit shopName, yet "ulong/-1" and the broken JSON documents
    // still fail the text: the value behind a known tag has to be sound even where the field would
    // not take it.
    const std::string cases[] = {
        "not json",
        "[1,2]",
        "{" + good + ",\"gold\":5}",
        "{" + good + ",\"gold\":\"@@@\"}",
        "{" + good + ",\"gold\":\"" + Member("double1500") + "\"}",
        "{" + good + ",\"gold\":\"" + Member("double/15x") + "\"}",
        "{" + good + ",\"crystal\":\"" + Member("int/2147483648") + "\"}",
        "{" + good + ",\"oilStatus\":\"" + Member("short/40000") + "\"}",
        "{" + good + ",\"isChickenBuy\":\"" + Member("bool/yes") + "\"}",
        "{" + good + ",\"buffLeftDays\":\"" + Member("int[]/[\"1\",\"2") + "\"}",
        "{" + good + ",\"buffLeftDays\":\"" + Member("int[]/[\"1\",\"b\"]") + "\"}",
        "{" + good + ",\"questProgress\":\"" + Member("double[]/[\"1\",\"b\"]") + "\"}",
        "{" + good + ",\"bgmVolume\":\"" + Member("string/loud") + "\"}",
        "{" + good + ",\"bgmVolume\":\"" + Member("string/1E+39") + "\"}",
        "{" + good + ",\"shopName\":\"" + Member("JSONObject/e30") + "\"}",
        "{" + good + ",\"shopName\":\"" + Member("JSONObject[]/[\"" + Base64::Encode("{oops") + "\"]") +
            "\"}",
        "{" + good + ",\"shopName\":\"" + Member("ulong/-1") + "\"}",
    };
    for (const auto& text : cases) {
        EXPECT_FALSE(Unpack(text).has_value()) << text;
    }
}

TEST(ClassPackager, ListTextsSplitOnQuotesOnly) {
    // Text without quotes is an empty list and not a failure; an unpaired quote, as in the last of
    // these checks, gives no result.
    EXPECT_EQ(ClassPackager::SplitListText("[]"), std::vector<std::string>{});
    EXPECT_EQ(ClassPackager::SplitListText("no quotes"), std::vector<std::string>{});
    EXPECT_EQ(ClassPackager::SplitListText("[\"0\",\"3\"]"), (std::vector<std::string>{"0", "3"}));
    EXPECT_EQ(ClassPackager::SplitListText("x\"a\"y\"b\""), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(ClassPackager::SplitListText("[\"0\",\"3]").has_value());
    // A JSON element: Base64, backslashes gone, one quote off each end.
    const std::string element = Base64::Encode("\"{\\\"a\\\":1}\"");
    // Without the backslashes and the two end quotes the element reads {"a":1}, which parses; the
    // "{oops" element in the test above does not.
    const auto r = Unpack("{\"shopName\":\"" + Member("JSONObject[]/[\"" + element + "\"]") + "\"}");
    EXPECT_TRUE(r.has_value());
}

TEST(ClassPackager, TextThatIsNotUtf8IsReplaced) {
    // The length 9 counts the seven characters of "string/", the a and the byte 0xff, which cannot
    // occur in UTF-8.
    const auto r = Unpack("{\"shopName\":\"" + Member(std::string("string/a\xff", 9)) + "\"}");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->shopName.Get(), "a\xef\xbf\xbd");
}

}  // namespace
}  // namespace fry
