/*
 * Fixes the text format that StringToVector3 reads and the errors it raises. Accepted texts are
 * compared with the vector they must give, and refused ones must throw std::invalid_argument. The
 * message is tested too, since it tells which component was wrong.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/StringParser.h"

namespace fry {
namespace {

TEST(StringParser, ReadsThreeComponents) {
    // Brackets may be left out, and whatever follows the third component is ignored, even the x.
    // 1e-50 is too small for a float and becomes 0.
    const struct {
        const char* text;
        Vec3 expected;
    } cases[] = {
        {"(1, 2.5, -3)", {1.0f, 2.5f, -3.0f}},  {"1,2,3", {1.0f, 2.0f, 3.0f}},
        {"( 1 ,\t2 ,3\n)", {1.0f, 2.0f, 3.0f}}, {"1,2,3,4,x", {1.0f, 2.0f, 3.0f}},
        {"+1.,.5,-0", {1.0f, 0.5f, 0.0f}},      {"1e2,2.5E-1,3e+0", {100.0f, 0.25f, 3.0f}},
        {"0.1,1e-50,3", {0.1f, 0.0f, 3.0f}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringParser::StringToVector3(c.text), c.expected) << c.text;
    }
}

TEST(StringParser, RejectsWhatIsNotThreeNumbers) {
    // Brackets must come as a pair with nothing before them. Overflow is refused, unlike
    // underflow: 1e39 exceeds the largest float, about 3.4e38.
    const char* bad[] = {
        "(1,2)",       "",         "()",        "1,2",       "1,,3",     "1,2,",    "1,x,3",   "(1,2,3",
        "1,2,3)",      " (1,2,3)", "1 2,3,4",   "1.5.2,0,0", "0x10,0,0", "inf,0,0", "nan,0,0", "Infinity,0,0",
        "1e,0,0",      "1e39,0,0", "-1e39,0,0", "1e400,0,0", "--1,0,0",
        "\u22121,0,0",  // a minus sign that is not the ASCII hyphen
    };
    for (const char* text : bad) {
        EXPECT_THROW(StringParser::StringToVector3(text), std::invalid_argument) << text;
    }
}

TEST(StringParser, ErrorsSayWhatWentWrong) {
    try {
        StringParser::StringToVector3("(1,2)");
        // Reached only if nothing was thrown; without it the test would pass silently.
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("found 2"), std::string::npos) << e.what();
    }
    try {
        StringParser::StringToVector3("1,abc,3");
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        // Components are counted from one, so abc is number 2.
        EXPECT_NE(std::string(e.what()).find("component 2 \"abc\""), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace fry
