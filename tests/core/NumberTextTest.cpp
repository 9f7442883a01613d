#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/NumberText.h"

namespace fry {
namespace {

constexpr std::int64_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax32 = std::numeric_limits<std::int32_t>::max();

TEST(NumberText, ParsesIntegers) {
    EXPECT_EQ(NumberText::ParseInteger("007", kMin32, kMax32), 7);
    EXPECT_EQ(NumberText::ParseInteger(" \t-42\r\n", kMin32, kMax32), -42);
    EXPECT_EQ(NumberText::ParseInteger("+5", kMin32, kMax32), 5);
    EXPECT_EQ(NumberText::ParseInteger("2147483647", kMin32, kMax32), kMax32);
    EXPECT_EQ(NumberText::ParseInteger("-2147483648", kMin32, kMax32), kMin32);
    EXPECT_EQ(NumberText::ParseInteger("-9223372036854775808", std::numeric_limits<std::int64_t>::min(),
                                       std::numeric_limits<std::int64_t>::max()),
              std::numeric_limits<std::int64_t>::min());
    for (const char* bad : {"", " ", "-", "+-1", "1.0", "1,000", "2147483648", "-2147483649", "1e3", "0x10",
                            "1 2", "99999999999999999999999"}) {
        EXPECT_FALSE(NumberText::ParseInteger(bad, kMin32, kMax32).has_value()) << bad;
    }
    EXPECT_EQ(NumberText::ParseUnsigned("18446744073709551615", std::numeric_limits<std::uint64_t>::max()),
              std::numeric_limits<std::uint64_t>::max());
    EXPECT_FALSE(
        NumberText::ParseUnsigned("18446744073709551616", std::numeric_limits<std::uint64_t>::max()));
    EXPECT_FALSE(NumberText::ParseUnsigned("-1", 100));
    EXPECT_EQ(NumberText::ParseUnsigned("-0", 100), 0u);
}

TEST(NumberText, ParsesFloats) {
    const NumberText::FloatSyntax table{.allowThousands = true, .allowSymbols = false};
    const NumberText::FloatSyntax plain{};
    EXPECT_EQ(NumberText::ParseFloat("3.5", table), 3.5f);
    EXPECT_EQ(NumberText::ParseFloat("1,000", table), 1000.0f);
    EXPECT_EQ(NumberText::ParseFloat("1,,000.5", table), 1000.5f);
    EXPECT_FALSE(NumberText::ParseFloat("1,000", plain));
    EXPECT_FALSE(NumberText::ParseFloat(",5", table));
    EXPECT_FALSE(NumberText::ParseFloat("1.5,0", table));
    EXPECT_EQ(NumberText::ParseFloat(" -.5e1 ", plain), -5.0f);
    EXPECT_EQ(NumberText::ParseFloat("5.", plain), 5.0f);
    EXPECT_EQ(NumberText::ParseFloat("2147483648", plain), 2147483648.0f);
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
    const NumberText::FloatSyntax symbols{.allowThousands = false, .allowSymbols = true};
    EXPECT_TRUE(std::isnan(*NumberText::ParseDouble("NaN", symbols)));
    EXPECT_EQ(NumberText::ParseDouble("-Infinity", symbols), -std::numeric_limits<double>::infinity());
}

TEST(NumberText, ParsesBooleans) {
    EXPECT_EQ(NumberText::ParseBool("True"), true);
    EXPECT_EQ(NumberText::ParseBool(" fALSE "), false);
    EXPECT_FALSE(NumberText::ParseBool("1"));
    EXPECT_FALSE(NumberText::ParseBool("yes"));
    EXPECT_FALSE(NumberText::ParseBool(""));
}

TEST(NumberText, FormatsInTheGeneralFormat) {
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
    EXPECT_EQ(NumberText::FormatGeneral(0.3f, 7), "0.3");
    EXPECT_EQ(NumberText::FormatGeneral(1234567.0f, 7), "1234567");
    EXPECT_EQ(NumberText::FormatGeneral(12345678.0f, 7), "1.234568E+07");
    EXPECT_EQ(NumberText::FormatGeneral(std::numeric_limits<double>::quiet_NaN(), 15), "NaN");
    EXPECT_EQ(NumberText::FormatGeneral(-std::numeric_limits<double>::infinity(), 15), "-Infinity");
}

}  // namespace
}  // namespace fry
