/*
 * Feeds JSON texts to JsonGuard::Parse, once for nlohmann::json and once for
 * nlohmann::ordered_json. One test runs a table of texts against limits on bytes, values and
 * depth, and looks for the expected reason in what Refusal brings back from the thrown
 * JsonGuardError. The other takes texts the guard accepts and holds the result against the
 * library's own parse of the same text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/JsonGuard.h"
#include "engine/JsonGuardError.h"

namespace fry {
namespace {

// The name is quoted in the refusals; then come 200 bytes and 12 values. Without a fourth number
// the depth bound is kMaxDepth, as the cases below with three fields show.
constexpr JsonGuard::Limits kSmall{"a test file", 200, 12};

std::string Nested(int depth, const std::string& inner = "1") {
    // The depth must not be negative: the cast would turn it into a huge length. Nested(2) gives
    // [[1]].
    return std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']');
}

// The reason the guard gives for a text, or "" when it reads it.
template <class Json>
std::string Refusal(const std::string& text, const JsonGuard::Limits& limits) {
    // Only JsonGuardError is caught, so a parse exception of the library that came through
    // unwrapped would fail the test instead of counting as a refusal.
    try {
        JsonGuard::Parse<Json>(text, limits);
        return "";
    } catch (const JsonGuardError& e) {
        return e.what();
    }
}

TEST(JsonGuardTest, ReadsWithinTheBoundsAndSaysWhyNotBeyondThem) {
    const JsonGuard::Limits shallow{"a test file", 1000, 1000, 3};
    struct Case {
        std::string text;
        JsonGuard::Limits limits;
        std::string refusal;  // a part of the reason; "" for a text that is read
    } cases[] = {
        {R"({"a":[1,{"b":[]}],"c":{}})", {"a test file", 1000, 1000, 4}, ""},
        {R"({"a":[1,{"b":[]}],"c":{}})", shallow, "nests deeper than 3 levels"},
        {Nested(JsonGuard::kMaxDepth), {"a test file", 1000, 1000}, ""},
        {Nested(JsonGuard::kMaxDepth + 1), {"a test file", 1000, 1000}, "nests deeper than 64 levels"},
        {Nested(100000), {"a test file", 1000000, 1000000}, "nests deeper than 64 levels"},
        // Brackets inside texts, escaped quotes among them, do not nest.
        {"{\"name\":\"" + std::string(50, '[') + "\\\"" + std::string(50, '{') + "\"}", shallow, ""},
        // Twelve values: the array, its ten numbers and the object around it.
        {R"({"a":[1,2,3,4,5,6,7,8,9,10]})", kSmall, ""},
        {R"({"a":[1,2,3,4,5,6,7,8,9,10,11]})", kSmall,
         "holds more than 12 values, more than a test file may hold"},
        {R"({"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"i":9,"j":10,"k":11,"l":12})", kSmall,
         "more than 12 values"},
        {"[" + std::string(300, ' ') + "]", kSmall, "is 302 bytes, more than a test file may hold (200)"},
        {"", kSmall, "not valid JSON"},
        {"{\"a\":", kSmall, "not valid JSON: parse error at line 1, column 6"},
        {"[1] [2]", kSmall, "not valid JSON"},
        {"[1e999]", kSmall, "not valid JSON: number overflow parsing '1e999'"},
        {"[-1e999]", kSmall, "number overflow"},
        {"[1e308, -2.5e-400, 18446744073709551616]", kSmall, ""},
    };
    // The value counts trace like this: eleven numbers, their array and the object make 13, one
    // over kSmall, and so do twelve members with their object. Names are not counted. A number too
    // small for a double, or an integer past 64 bits, is still read; only one too large for a
    // double is refused.
    for (const auto& c : cases) {
        for (const std::string& refusal :
             {Refusal<nlohmann::json>(c.text, c.limits), Refusal<nlohmann::ordered_json>(c.text, c.limits)}) {
            // An empty reason needs its own exact check, since find("") succeeds in any string and
            // would let a refusal pass.
            if (c.refusal.empty()) {
                EXPECT_EQ(refusal, "") << c.text.substr(0, 80);
            } else {
                EXPECT_NE(refusal.find(c.refusal), std::string::npos)
                    << c.text.substr(0, 80) << " -> " << refusal;
            }
        }
    }
}

// The value read is the one the library's own reader makes, a repeated name included: it
// keeps its first place and its last value.
TEST(JsonGuardTest, GivesTheLibrarysValueWideObjectsAndRepeatedNamesIncluded) {
    const JsonGuard::Limits roomy{"a test file", 1 << 20, 1 << 20};
    std::string wide = "{";
    // The names repeat after 250: members 250 to 299 use m0 to m49 again, with new values.
    for (int i = 0; i < 300; ++i) {
        wide += "\"m" + std::to_string(i % 250) + "\":[" + std::to_string(i) + ",{\"x\":null}],";
    }
    wide += "\"last\":\"\\u00e9\"}";
    const std::vector<std::string> texts = {
        wide,
        R"({"b":1,"a":2,"b":3})",
        R"([true,false,null,-5,18446744073709551615,0.25,"t",{},[]])",
        R"(  {"nested":{"deeper":{"a":[1,[2,[3]]]}}}  )",
    };
    // ordered_json compares its members in order, so a repeated name put in the wrong place fails
    // here; json sorts its names and checks only the values.
    for (const auto& text : texts) {
        EXPECT_EQ(JsonGuard::Parse<nlohmann::ordered_json>(text, roomy), nlohmann::ordered_json::parse(text))
            << text.substr(0, 80);
        EXPECT_EQ(JsonGuard::Parse<nlohmann::json>(text, roomy), nlohmann::json::parse(text))
            << text.substr(0, 80);
    }
    const auto repeated = JsonGuard::Parse<nlohmann::ordered_json>(wide, roomy);
    // 250 different names and "last". The name m0 comes at 0 and again at 250, so it stays first
    // but holds the later array.
    EXPECT_EQ(repeated.size(), 251u);
    EXPECT_EQ(repeated.begin().key(), "m0");
    EXPECT_EQ(repeated["m0"][0], 250);
}

}  // namespace
}  // namespace fry
