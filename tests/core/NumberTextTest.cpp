/*
 * Checks the reading and writing of numbers against fixed texts, against the standard library's
 * own output and under a locale with a decimal comma. The parsers accept spaces around the text
 * and give no value when the text or its range does not fit. FromChars is held to the stricter
 * contract of std::from_chars, with an error code and the place where reading stopped.
 * FormatGeneral writes an upper-case exponent, while General, Scientific, Fixed and Shortest are
 * matched to printf and std::to_chars. The last test uses readers and writers again, so that a
 * call bound to the locale shows up there.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "core/NumberText.h"
#include "core/ToStringWithUnit.h"
#include "support/CommaLocale.h"

namespace fry {
namespace {

// The 32-bit limits are kept as 64-bit values because ParseInteger takes its range as arguments
// and is also tried with the full 64-bit one.
constexpr std::int64_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax32 = std::numeric_limits<std::int32_t>::max();

TEST(NumberText, ParsesIntegers) {
    EXPECT_EQ(NumberText::ParseInteger("007", kMin32, kMax32), 7);
    EXPECT_EQ(NumberText::ParseInteger(" \t-42\r\n", kMin32, kMax32), -42);
    EXPECT_EQ(NumberText::ParseInteger("+5", kMin32, kMax32), 5);
    EXPECT_EQ(NumberText::ParseInteger("2147483647", kMin32, kMax32), kMax32);
    EXPECT_EQ(NumberText::ParseInteger("-2147483648", kMin32, kMax32), kMin32);
    // The lowest 64-bit number has no positive counterpart, so a parser that read the digits first
    // and negated them afterwards would overflow here.
    EXPECT_EQ(NumberText::ParseInteger("-9223372036854775808", std::numeric_limits<std::int64_t>::min(),
                                       std::numeric_limits<std::int64_t>::max()),
              std::numeric_limits<std::int64_t>::min());
    // One past either limit is refused, not clamped or wrapped. Spaces are skipped only at the
    // ends ("1 2" fails), and whole numbers take no thousands commas, point or exponent.
    for (const char* bad : {"", " ", "-", "+-1", "1.0", "1,000", "2147483648", "-2147483649", "1e3", "0x10",
                            "1 2", "99999999999999999999999"}) {
        EXPECT_FALSE(NumberText::ParseInteger(bad, kMin32, kMax32).has_value()) << bad;
    }
    // ParseUnsigned takes only an upper limit. This text is 2^64 - 1, the largest that fits; the
    // next number up must be refused and not wrap round to 0.
    EXPECT_EQ(NumberText::ParseUnsigned("18446744073709551615", std::numeric_limits<std::uint64_t>::max()),
              std::numeric_limits<std::uint64_t>::max());
    EXPECT_FALSE(
        NumberText::ParseUnsigned("18446744073709551616", std::numeric_limits<std::uint64_t>::max()));
    EXPECT_FALSE(NumberText::ParseUnsigned("-1", 100));
    // A minus sign does not by itself spoil the text: "-0" is zero and in range, while "-1" lies
    // below it.
    EXPECT_EQ(NumberText::ParseUnsigned("-0", 100), 0u);
}

TEST(NumberText, ParsesFloats) {
    const NumberText::FloatSyntax table{.thousands = NumberText::Thousands::Anywhere, .allowSymbols = false};
    // The defaults allow neither commas nor the words NaN and Infinity.
    const NumberText::FloatSyntax plain{};
    EXPECT_EQ(NumberText::ParseFloat("3.5", table), 3.5f);
    EXPECT_EQ(NumberText::ParseFloat("1,000", table), 1000.0f);
    // Anywhere takes even two commas in a row, but a comma needs a digit before it and may not
    // follow the decimal point, as the two table refusals below show.
    EXPECT_EQ(NumberText::ParseFloat("1,,000.5", table), 1000.5f);
    EXPECT_FALSE(NumberText::ParseFloat("1,000", plain));
    EXPECT_FALSE(NumberText::ParseFloat(",5", table));
    EXPECT_FALSE(NumberText::ParseFloat("1.5,0", table));
    // Digits may be missing on one side of the point (".5", "5."), but not on both: "." alone is
    // among the bad texts.
    EXPECT_EQ(NumberText::ParseFloat(" -.5e1 ", plain), -5.0f);
    EXPECT_EQ(NumberText::ParseFloat("5.", plain), 5.0f);
    EXPECT_EQ(NumberText::ParseFloat("2147483648", plain), 2147483648.0f);
    // Too small a number becomes zero and is still a good value, unlike "1e39" below, which is
    // past the largest float (about 3.4e38) and is refused. FromChars differs: it reports "1e-400"
    // as out of range.
    EXPECT_EQ(NumberText::ParseFloat("1e-60", plain), 0.0f);
    for (const char* bad :
         {"", ".", "e5", "1e", "1e+", "d100", "1.2.3", "NaN", "Infinity", "1e39", "0x1p3"}) {
        EXPECT_FALSE(NumberText::ParseFloat(bad, plain).has_value()) << bad;
    }
    // Read straight into single precision: 16777217 rounds to even, not through a double.
    EXPECT_EQ(NumberText::ParseFloat("16777217", plain), 16777216.0f);
    EXPECT_EQ(NumberText::ParseDouble("1E+22", plain), 1e22);
    EXPECT_EQ(NumberText::ParseDouble("1.5E-07", plain), 1.5e-7);
    EXPECT_FALSE(NumberText::ParseDouble("1e309", plain));
    const NumberText::FloatSyntax symbols{.thousands = NumberText::Thousands::None, .allowSymbols = true};
    // NaN is unequal to itself, so it needs isnan in place of EXPECT_EQ. The same word is refused
    // above, where allowSymbols is off.
    EXPECT_TRUE(std::isnan(*NumberText::ParseDouble("NaN", symbols)));
    EXPECT_EQ(NumberText::ParseDouble("-Infinity", symbols), -std::numeric_limits<double>::infinity());
}

// The balance tables' numbers: a comma only between groups of exactly three digits, so that
// a spreadsheet's decimal comma ("4,5") is refused rather than read as 45.
TEST(NumberText, ReadsThousandsOnlyInGroupsOfThree) {
    const NumberText::FloatSyntax grouped{.thousands = NumberText::Thousands::InGroups};
    const NumberText::FloatSyntax anywhere{.thousands = NumberText::Thousands::Anywhere};
    // The two expected readings of each text, with nullopt where that syntax must refuse it.
    // "1000,000" shows the difference: four digits stand before the comma, so InGroups refuses it,
    // while Anywhere drops the comma and reads 1000000.
    const struct {
        const char* text;
        std::optional<double> grouped;
        std::optional<double> anywhere;
    } cases[] = {
        {"1,000,000", 1e6, 1e6},
        {"1,000", 1000.0, 1000.0},
        {"12,345.5", 12345.5, 12345.5},
        {"-999,999", -999999.0, -999999.0},
        {" +1,000e3 ", 1e6, 1e6},
        {"1000000", 1e6, 1e6},
        {"4.5", 4.5, 4.5},
        {"4,5", std::nullopt, 45.0},
        {"4,,5", std::nullopt, 45.0},
        {"1,00", std::nullopt, 100.0},
        {"1,0000", std::nullopt, 10000.0},
        {"1000,000", std::nullopt, 1000000.0},
        {"1,000,00", std::nullopt, 100000.0},
        {"1,000,", std::nullopt, 1000.0},
        {",100", std::nullopt, std::nullopt},
        {"-,100", std::nullopt, std::nullopt},
        {"1.5,0", std::nullopt, std::nullopt},
        {"1,000.5,0", std::nullopt, std::nullopt},
        {",", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText::ParseDouble(c.text, grouped), c.grouped) << c.text;
        EXPECT_EQ(NumberText::ParseDouble(c.text, anywhere), c.anywhere) << c.text;
        // WithoutThousands judges only the commas, so it must succeed wherever the grouped reading
        // does and wherever there is no comma to judge.
        EXPECT_EQ(NumberText::WithoutThousands(c.text).has_value(),
                  c.grouped.has_value() || std::string_view(c.text).find(',') == std::string_view::npos)
            << c.text;
    }
    // Only the comma goes: the leading space, the sign, the point and the exponent stay for the
    // parser that reads the text next.
    EXPECT_EQ(NumberText::WithoutThousands(" -12,345.5e2"), " -12345.5e2");
    // Text without a comma comes back as it was, even when it is no number.
    EXPECT_EQ(NumberText::WithoutThousands("d100"), "d100");
}

TEST(NumberText, ParsesBooleans) {
    EXPECT_EQ(NumberText::ParseBool("True"), true);
    EXPECT_EQ(NumberText::ParseBool(" fALSE "), false);
    EXPECT_FALSE(NumberText::ParseBool("1"));
    EXPECT_FALSE(NumberText::ParseBool("yes"));
    EXPECT_FALSE(NumberText::ParseBool(""));
}

TEST(NumberText, FormatsInTheGeneralFormat) {
    // With 15 significant digits, the exponent form starts at 1E+15 and below 0.0001. The choice
    // is made after rounding: 999999999999999.9 has 15 whole digits but rounds up to 1E+15.
    // Rounding also hides the last-bit error of 0.1 + 0.2.
    const std::pair<double, const char*> doubles[] = {
        {1500, "1500"},
        {0, "0"},
        {-2.5, "-2.5"},
        {1e22, "1E+22"},
        {1.5e-7, "1.5E-07"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {999999999999999.9, "1E+15"},
        {0.1 + 0.2, "0.3"},
        {100000, "100000"},
        {1e100, "1E+100"},
        {-1.25e-300, "-1.25E-300"},
    };
    for (const auto& [value, text] : doubles) {
        EXPECT_EQ(NumberText::FormatGeneral(value, 15), text) << value;
    }
    EXPECT_EQ(NumberText::FormatGeneral(0.5f, 7), "0.5");
    // Widened to a double, 0.3f is about 0.3000000119; seven digits round that back to 0.3.
    EXPECT_EQ(NumberText::FormatGeneral(0.3f, 7), "0.3");
    EXPECT_EQ(NumberText::FormatGeneral(1234567.0f, 7), "1234567");
    // Eight whole digits do not fit in seven, so the number is rounded and takes the exponent
    // form.
    EXPECT_EQ(NumberText::FormatGeneral(12345678.0f, 7), "1.234568E+07");
    EXPECT_EQ(NumberText::FormatGeneral(std::numeric_limits<double>::quiet_NaN(), 15), "NaN");
    EXPECT_EQ(NumberText::FormatGeneral(-std::numeric_limits<double>::infinity(), 15), "-Infinity");
}

TEST(NumberText, ReadsAsFromCharsDoes) {
    // `used` is how many characters the number took: "-0.125e2x" stops at the x after 8, and "2,5"
    // stops at the comma after 1.
    struct Case {
        const char* text;
        std::errc ec;
        double value;
        std::size_t used;
    };
    // Stored in the output before each call. A failed read must leave it there, so the failing
    // rows expect it back.
    constexpr double kUnchanged = -7.0;
    const Case cases[] = {
        {"2.5", std::errc(), 2.5, 3},
        {"-0.125e2x", std::errc(), -12.5, 8},
        {".5", std::errc(), 0.5, 2},
        {"1e400", std::errc::result_out_of_range, kUnchanged, 5},
        {"-1e400", std::errc::result_out_of_range, kUnchanged, 6},
        {"1e-400", std::errc::result_out_of_range, kUnchanged, 6},
        {"0e-400", std::errc(), 0.0, 6},
        {"0.000", std::errc(), 0.0, 5},
        {"inf", std::errc(), std::numeric_limits<double>::infinity(), 3},
        {"+1", std::errc::invalid_argument, kUnchanged, 0},
        {" 1", std::errc::invalid_argument, kUnchanged, 0},
        {"2,5", std::errc(), 2.0, 1},
        {"", std::errc::invalid_argument, kUnchanged, 0},
    };
    for (const Case& c : cases) {
        double value = kUnchanged;
        const char* end = c.text + std::strlen(c.text);
        const auto result = NumberText::FromChars(c.text, end, value);
        EXPECT_EQ(result.ec, c.ec) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        // A number out of range still has its whole text consumed, 5 characters for "1e400", so
        // the count is checked for those rows too.
        if (c.ec != std::errc::invalid_argument) {
            EXPECT_EQ(static_cast<std::size_t>(result.ptr - c.text), c.used) << c.text;
        }
    }
    // 1e39 fits a double but not a float, so this overload must judge the range by the float's own
    // limits.
    float f = 0.0f;
    const std::string_view tooLarge = "1e39";
    const std::string_view tenth = "0.1";
    EXPECT_EQ(NumberText::FromChars(tooLarge.data(), tooLarge.data() + tooLarge.size(), f).ec,
              std::errc::result_out_of_range);
    EXPECT_EQ(NumberText::FromChars(tenth.data(), tenth.data() + tenth.size(), f).ec, std::errc());
    EXPECT_EQ(f, 0.1f);
}

TEST(NumberText, WritesTheShortestRoundTrip) {
    // The shorter of the plain and the exponent form wins: "1e+05" has 5 characters against 6 for
    // "100000". On a tie the plain form is kept, as "0.001" is as long as "1e-03".
    const std::pair<double, const char*> doubles[] = {
        {0.1, "0.1"},
        {2.5, "2.5"},
        {100000, "1e+05"},
        {123456, "123456"},
        {1e22, "1e+22"},
        {1.5e-7, "1.5e-07"},
        {0.001, "0.001"},
        {-0.0, "-0"},
        {1e23, "1e+23"},
        {5e-324, "5e-324"},
        {0.30000000000000004, "0.30000000000000004"},
        {-1234.5, "-1234.5"},
        {1e300, "1e+300"},
        {std::numeric_limits<double>::infinity(), "inf"},
    };
    for (const auto& [value, text] : doubles) {
        EXPECT_EQ(NumberText::Shortest(value), text) << text;
    }
    // Floats need their own overload: widened to a double, 0.1f would need the digits
    // 0.10000000149011612 to read back.
    EXPECT_EQ(NumberText::Shortest(0.1f), "0.1");
    EXPECT_EQ(NumberText::Shortest(16777216.0f), "16777216");
    // Plain text: whole numbers past the shortest digits are written exactly.
    EXPECT_EQ(NumberText::ShortestFixed(1.5e-7), "0.00000015");
    EXPECT_EQ(NumberText::ShortestFixed(100000), "100000");
    EXPECT_EQ(NumberText::ShortestFixed(1e23), "99999999999999991611392");
    EXPECT_EQ(NumberText::ShortestFixed(-2.5), "-2.5");
    EXPECT_EQ(NumberText::ShortestFixed(0.0), "0");
}

// The forms must match what the standard library gives in the "C" locale, on any value.
TEST(NumberText, MatchesTheStandardFormsInTheCLocale) {
    // The fixed seed gives the same values on each run with the same standard library, so a
    // failure can be repeated.
    std::mt19937_64 random(20200101);
    // The range reaches below the smallest normal double (about 2.2e-308) and up to where a
    // mantissa near 10 overflows.
    std::uniform_int_distribution<int> exponent(-320, 308);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    for (int i = 0; i < 20000; ++i) {
        double value = mantissa(random) * std::pow(10.0, exponent(random));
        if (i % 4 == 0) {
            value = std::round(value * 1e6) / 1e6;  // short decimals, whole numbers
        }
        // Infinity comes from a product past 1.8e308, or from the scaling by 1e6 above, which
        // overflows for values from about 1.8e302.
        if (!std::isfinite(value)) {
            continue;
        }
        // Runs through 1 to 17 significant digits; 17 are enough to tell any two doubles apart.
        const int precision = 1 + i % 17;
        char expected[512];
        std::snprintf(expected, sizeof expected, "%.*g", precision, value);
        ASSERT_EQ(NumberText::General(value, precision), expected) << value;
        // Scientific counts the digits after the point, and one digit stands before it, so one
        // less gives the same number of significant digits.
        std::snprintf(expected, sizeof expected, "%.*e", precision - 1, value);
        ASSERT_EQ(NumberText::Scientific(value, precision - 1), expected) << value;
        if (std::fabs(value) < 1e30) {
            std::snprintf(expected, sizeof expected, "%.*f", precision, value);
            ASSERT_EQ(NumberText::Fixed(value, precision), expected) << value;
        }
#if defined(__cpp_lib_to_chars)
        char buffer[512];
        // to_chars writes no closing null, so the text is taken from the buffer's start up to the
        // returned end.
        auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        ASSERT_EQ(NumberText::Shortest(value), std::string(buffer, end)) << value;
        end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
        ASSERT_EQ(NumberText::ShortestFixed(value), std::string(buffer, end)) << value;
        const auto single = static_cast<float>(value);
        if (std::isfinite(single)) {
            end = std::to_chars(buffer, buffer + sizeof buffer, single).ptr;
            ASSERT_EQ(NumberText::Shortest(single), std::string(buffer, end)) << value;
        }
        // The shortest text must still read back to the same value. This includes numbers near
        // 1e-320, which FromChars must not report as out of range.
        double back = 0.0;
        const std::string text = NumberText::Shortest(value);
        ASSERT_EQ(NumberText::FromChars(text.data(), text.data() + text.size(), back).ec, std::errc());
        ASSERT_EQ(back, value) << text;
#endif
    }
}

// Under a locale whose decimal point is "," every text and reader stays as in "C".
TEST(NumberText, IgnoresTheProcessLocale) {
    const testing::CommaLocale comma;
    if (!comma.active()) {
        GTEST_SKIP() << "no comma locale can be made here";
    }
    char probe[16];
    // Proves that the locale is really in force. If printf still wrote "2.5", the checks below
    // would pass without testing anything.
    std::snprintf(probe, sizeof probe, "%.1f", 2.5);
    ASSERT_STREQ(probe, "2,5");
    EXPECT_EQ(NumberText::FormatGeneral(2.5, 15), "2.5");
    EXPECT_EQ(NumberText::FormatGeneral(1.5e-7, 15), "1.5E-07");
    EXPECT_EQ(NumberText::FormatGeneral(0.3f, 7), "0.3");
    EXPECT_EQ(NumberText::Fixed(2.5, 2), "2.50");
    EXPECT_EQ(NumberText::Scientific(2.5, 1), "2.5e+00");
    EXPECT_EQ(NumberText::General(2.5, 4), "2.5");
    EXPECT_EQ(NumberText::Shortest(2.5), "2.5");
    EXPECT_EQ(NumberText::ShortestFixed(2.5), "2.5");
    EXPECT_EQ(NumberText::ParseDouble("2.5", {}), 2.5);
    EXPECT_FALSE(NumberText::ParseDouble("2,5", {}));
    EXPECT_EQ(NumberText::ParseFloat("1,000.5", {.thousands = NumberText::Thousands::Anywhere}), 1000.5f);
    EXPECT_EQ(ToStringWithUnit::GetValueWithUnit(12345), "12.3 k");
    EXPECT_EQ(ToStringWithUnit::GetValueWithUnit2(12345), "12.345 k");
    // The comma here groups thousands and is not the locale's decimal point. The fraction is cut
    // off, as rounding 1234.56 would give 1,235.
    EXPECT_EQ(ToStringWithUnit::GetValueForIndicator(1234.56), "1,234");
}

}  // namespace
}  // namespace fry
