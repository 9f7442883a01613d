/*
 * Checks how amounts of money are turned into text: compact forms with a unit, grouped whole
 * numbers, and charges shown after a minus. Fixed tables cover the known edges, while StepByStep
 * works out the compact forms independently and is compared with the real functions over many
 * generated amounts. The two compact forms differ in how many digits they keep, where the space
 * goes and how they treat negative amounts, so nearly every case states both results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "core/ToStringWithUnit.h"

namespace fry {
namespace {

struct UnitCase {
    double amount;
    const char* withUnit;
    const char* withUnit2;
};

TEST(ToStringWithUnit, CompactFormsOfTheTable) {
    // The forms keep one and three digits after the point: 1050 gives 1.0 and 1.05. From the
    // letter units on, the second form puts its space after the letter instead of before it.
    const UnitCase cases[] = {
        {0.4, "0", "0"},
        {999, "999", "999"},
        {999.6, "1.0 k", "1.0 k"},
        {1000, "1.0 k", "1.0 k"},
        {1050, "1.0 k", "1.05 k"},
        {1500, "1.5 k", "1.5 k"},
        {12345, "12.3 k", "12.345 k"},
        {1234567, "1.2 m", "1.234 m"},
        {16000000, "16.0 m", "16.0 m"},
        {1000000000, "1.0 A", "1.0A "},
        {2500000000000, "2.5 B", "2.5B "},
        {-2500, "-2500", "-2.5 k"},
        // Ties go to the even neighbour before formatting.
        {2.5, "2", "2"},
        {3.5, "4", "4"},
        {-0.4, "0", "0"},
        // Digits are cut, never rounded.
        {1999, "1.9 k", "1.999 k"},
        {999999, "999.9 k", "999.999 k"},
        {-5000, "-5000", "-5.0 k"},
        {-2500000000000, "-2500000000000", "-2.5B "},
        {0, "0", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToStringWithUnit::GetValueWithUnit(c.amount), c.withUnit) << c.amount;
        EXPECT_EQ(ToStringWithUnit::GetValueWithUnit2(c.amount), c.withUnit2) << c.amount;
    }
}

// The rule as written, one formatted quotient per step. "%.15G" gives the platform's
// 15-digit default text for every quotient (they are all at least 1).
std::string StepByStep(double val, std::size_t maxDigits, bool lettersFirst) {
    // In the default rounding mode nearbyint sends ties to the even neighbour, so 2.5 becomes 2.
    // Rounding comes before the division, which is why 999.6 becomes 1000 and then 1.0 k.
    const double r = std::nearbyint(val);
    // Without the absolute value a negative amount is below 1000 from the start and is never
    // divided: -5000 stays -5000 in one form and becomes -5.0 k in the other.
    double v = lettersFirst ? std::fabs(r) : r;
    int n = 0;
    std::string digits;
    while (v >= 1000) {
        v /= 1000;
        ++n;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15G", v);
        const std::string text = buf;
        // The digits are cut from the printed text, so 1999 gives 1.999 and keeps 9 or 999. A
        // quotient printed without a point leaves digits as they were.
        if (const auto point = text.find('.'); point != std::string::npos) {
            digits = text.substr(point + 1, maxDigits);
        }
    }
    char whole[64];
    // -0.4 rounds to negative zero, which would print as -0; the comparison with 0 holds for it as
    // well and puts a plain 0.0 in its place.
    std::snprintf(whole, sizeof whole, "%.0f", std::floor(v) == 0 ? 0.0 : std::floor(v));
    std::string out = (lettersFirst && r < 0 ? "-" : "") + std::string(whole);
    if (n == 0) {
        return out;
    }
    out += "." + (digits.empty() ? std::string("0") : digits);
    std::string letters;
    // The letters run from A to Z with no zero digit, hence the decrement before each remainder.
    // For n = 29, m is 27: it drops to 26 and gives A, then 26 / 26 = 1 drops to 0 and gives
    // another A, so AA. The last letter is found first, so each goes in at the front. For n of 1
    // or 2 the loop does not run.
    for (int m = n - 2; m > 0; m /= 26) {
        --m;
        letters.insert(letters.begin(), static_cast<char>('A' + m % 26));
    }
    if (n == 1) {
        return out + " k";
    }
    if (n == 2) {
        return out + " m";
    }
    return lettersFirst ? out + letters + " " : out + " " + letters;
}

TEST(ToStringWithUnit, AgreesWithTheStepByStepRule) {
    // The fixed seed makes a failure repeatable. Exponents up to 17.5 give at most five divisions,
    // so this reaches the letter C; longer units have their own test.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> exponent(0.0, 17.5);
    for (int i = 0; i < 20000; ++i) {
        double amount = std::pow(10.0, exponent(rng));
        if (i % 3 == 0) {
            amount = std::floor(amount);
        }
        if (i % 5 == 0) {
            amount = -amount;
        }
        // An assertion that ends the test keeps one wrong rule from printing thousands of
        // failures.
        ASSERT_EQ(ToStringWithUnit::GetValueWithUnit(amount), StepByStep(amount, 1, false)) << amount;
        ASSERT_EQ(ToStringWithUnit::GetValueWithUnit2(amount), StepByStep(amount, 3, true)) << amount;
    }
}

TEST(ToStringWithUnit, LetterUnitsCountInBijectiveBase26) {
    // n divisions by 1000 give the letters of n - 2: 1 -> A, 26 -> Z, 27 -> AA, 28 -> AB.
    const struct {
        int divisions;
        const char* letters;
    } cases[] = {{3, "A"}, {4, "B"}, {27, "Y"}, {28, "Z"}, {29, "AA"}, {30, "AB"}, {55, "BA"}};
    for (const auto& c : cases) {
        // The factor 2 keeps the quotients well away from 1000, where a small rounding error in
        // the repeated division could cost a step and change the letter.
        const double amount = 2.0 * std::pow(10.0, 3 * c.divisions);
        const std::string unit = ToStringWithUnit::GetValueWithUnit(amount);
        EXPECT_EQ(unit.substr(unit.find(' ') + 1), c.letters) << unit;
        const std::string unit2 = ToStringWithUnit::GetValueWithUnit2(amount);
        EXPECT_EQ(unit2.substr(unit2.size() - 1), " ") << unit2;
        EXPECT_NE(unit2.find(std::string(c.letters) + " "), std::string::npos) << unit2;
    }
}

TEST(ToStringWithUnit, IndicatorShowsGroupedWholeAmounts) {
    // The rows fit rounding to hundredths before the fraction is dropped: 2.996 becomes 3.00 and
    // shows 3, while 1234.56 stays as it is and shows 1,234.
    const struct {
        double amount;
        const char* text;
    } cases[] = {
        {1234.56, "1,234"},
        {-1234, "-1,234"},
        {2.996, "3"},
        {0, "0"},
        {0.4, "0"},
        {999, "999"},
        {1000, "1,000"},
        {999.995, "1,000"},
        {123456789, "123,456,789"},
        {-0.001, "0"},
        {-999999.999, "-1,000,000"},
        {1e20, "100,000,000,000,000,000,000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToStringWithUnit::GetValueForIndicator(c.amount), c.text) << c.amount;
    }
}

// What is to be paid: rounded to whole gold as it is charged, after a minus; nothing is 0.
TEST(ToStringWithUnit, ChargesShowWhatIsTakenAndNeverMinusZero) {
    // The unit is worked out on the positive amount and the minus put in front, so 4920000 gives
    // -4.9 m, although GetValueWithUnit leaves negative amounts undivided. 0.5 rounds to 0 and
    // therefore carries no minus.
    const struct {
        double amount;
        const char* indicator;
        const char* withUnit;
    } cases[] = {
        {4920000, "-4,920,000", "-4.9 m"},
        {600000, "-600,000", "-600.0 k"},
        {14822999.98551, "-14,823,000", "-14.8 m"},
        {1.5, "-2", "-2"},
        {0.5, "0", "0"},
        {0.4, "0", "0"},
        {0, "0", "0"},
        {-0.0, "0", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToStringWithUnit::GetChargeForIndicator(c.amount), c.indicator) << c.amount;
        EXPECT_EQ(ToStringWithUnit::GetChargeWithUnit(c.amount), c.withUnit) << c.amount;
    }
    EXPECT_EQ(ToStringWithUnit::GetChargeForIndicator(std::numeric_limits<double>::infinity()), "-Infinity");
    // NaN takes no minus, unlike infinity.
    EXPECT_EQ(ToStringWithUnit::GetChargeWithUnit(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(ToStringWithUnit, NonNumbersAreNamedAndNeverHang) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Infinity divided by 1000 is still infinity, so a loop that divides until the value is below
    // 1000 would never end. The list also requires the three functions to share one signature.
    for (auto* f : {&ToStringWithUnit::GetValueForIndicator, &ToStringWithUnit::GetValueWithUnit,
                    &ToStringWithUnit::GetValueWithUnit2}) {
        EXPECT_EQ(f(inf), "Infinity");
        EXPECT_EQ(f(-inf), "-Infinity");
        EXPECT_EQ(f(nan), "NaN");
    }
    // The largest double still finishes, with a long letter unit.
    EXPECT_FALSE(ToStringWithUnit::GetValueWithUnit(std::numeric_limits<double>::max()).empty());
}

}  // namespace
}  // namespace fry
