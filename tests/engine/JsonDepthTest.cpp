#include <gtest/gtest.h>

#include <string>

#include "engine/JsonDepth.h"

namespace fry {
namespace {

std::string Nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonDepthTest, CountsArraysAndObjectsOutsideStrings) {
    EXPECT_TRUE(JsonDepth::Within(""));
    EXPECT_TRUE(JsonDepth::Within(R"({"a":[1,{"b":[]}],"c":{}})", 4));
    EXPECT_FALSE(JsonDepth::Within(R"({"a":[1,{"b":[]}],"c":{}})", 3));
    EXPECT_TRUE(JsonDepth::Within(Nested(JsonDepth::kMax)));
    EXPECT_FALSE(JsonDepth::Within(Nested(JsonDepth::kMax + 1)));
    EXPECT_FALSE(JsonDepth::Within(Nested(100000)));
    // Brackets inside texts, escaped quotes among them, do not count.
    EXPECT_TRUE(JsonDepth::Within(
        "{\"name\":\"" + std::string(500, '[') + "\\\"" + std::string(500, '{') + "\"}", 1));
    // Closing brackets that open nothing never make room for deeper ones.
    EXPECT_FALSE(JsonDepth::Within("]]]]" + Nested(3), 2));
    EXPECT_NE(JsonDepth::TooDeep().find("deeper than 64 levels"), std::string::npos);
}

}  // namespace
}  // namespace fry
