/*
 * Checks how typed counts become numbers and how numbers become text. Parsing accepts a whole
 * decimal number or yields zero, and one too large for a double becomes infinite; a result is
 * never NaN for these inputs. The last test repeats some conversions under a locale with a decimal
 * comma, where the results must stay the same.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "management/ChickenBuyPopupScript.h"
#include "management/PercentText.h"
#include "support/CommaLocale.h"

namespace fry {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(ChickenBuyParseTest, ReadsDecimalNumbersAndNothingElse) {
    struct Case {
        const char* text;
        double expected;
    };
    // Blanks around a number are ignored, but a stray character within or after it makes the whole
    // text count as 0, as with 12abc or 1,000. 1e309 is beyond the largest double and becomes
    // infinite, while 1e-400 is too small and becomes 0. Zero and minus zero compare equal, so the
    // sign of -0 is not checked.
    const Case cases[] = {
        {"14", 14.0},    {"3.9", 3.9},       {" 7 ", 7.0},
        {"+5", 5.0},     {"-3", -3.0},       {"-0", 0.0},
        {"1e3", 1000.0}, {"", 0.0},          {"abc", 0.0},
        {"12abc", 0.0},  {"NaN", 0.0},       {"nan", 0.0},
        {"한글", 0.0},   {"1,000", 0.0},     {"0x10", 0.0},
        {"+-1", 0.0},    {"1e309", kInf},    {"-1e309", -kInf},
        {"1e-400", 0.0}, {"Infinity", kInf}, {"99999999999999999999", 1e20},
    };
    for (const auto& c : cases) {
        const double v = ChickenBuyPopupScript::ParseCount(c.text);
        EXPECT_FALSE(std::isnan(v)) << c.text;
        EXPECT_EQ(v, c.expected) << "'" << c.text << "'";
    }
    // Hundreds of digits are beyond a double: endless, not nothing.
    EXPECT_EQ(ChickenBuyPopupScript::ParseCount(std::string(400, '9')), kInf);
    // The value is 1e-401, far below the smallest double, so it rounds to 0 despite its length.
    EXPECT_EQ(ChickenBuyPopupScript::ParseCount("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(ChickenBuyParseTest, DecimalTextKeepsFifteenSignificantDigits) {
    EXPECT_EQ(ChickenBuyPopupScript::DecimalText(14.0), "14");
    // The quotient is 14.285714285714285..., and fifteen significant digits leave two before the
    // point and thirteen after it, the last rounded up to 3.
    EXPECT_EQ(ChickenBuyPopupScript::DecimalText(100000.0 / 7000.0), "14.2857142857143");
    EXPECT_EQ(ChickenBuyPopupScript::DecimalText(0.0), "0");
    EXPECT_EQ(ChickenBuyPopupScript::DecimalText(123456789012.0), "123456789012");
}

// The player types "3.5" whatever the machine's locale, and sees "." in counts and percents.
TEST(ChickenBuyParseTest, CountsAndPercentsIgnoreTheProcessLocale) {
    const testing::CommaLocale comma;
    // Not every machine has such a locale. Skipping shows that nothing was tested, where going on
    // would pass under the ordinary one.
    if (!comma.active()) {
        GTEST_SKIP() << "no comma locale can be made here";
    }
    EXPECT_EQ(ChickenBuyPopupScript::ParseCount("3.5"), 3.5);
    // The comma is refused even where the locale uses it as the decimal sign, so the text reads as
    // 0 and not as 3.5 or 3.
    EXPECT_EQ(ChickenBuyPopupScript::ParseCount("3,5"), 0.0);
    EXPECT_EQ(ChickenBuyPopupScript::DecimalText(100000.0 / 7000.0), "14.2857142857143");
    EXPECT_EQ(PercentText::Of(2.5f), "2.5%");
    EXPECT_EQ(PercentText::Of(-0.1f), "-0.1%");
}

}  // namespace
}  // namespace fry
