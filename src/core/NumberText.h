#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fry {

// Number texts in the invariant form that the game's tables and its cloud text use:
// "." as the decimal point, "," only as an optional thousands separator, white space
// (tab, line feed, vertical tab, form feed, carriage return, space) allowed around.
// Every decimal the game reads or writes goes through here: nothing follows the process
// locale (LC_NUMERIC), and each text is the same on every platform and compiler.
class NumberText {
  public:
    // Reads a decimal as std::from_chars does for floating point: optional "-", digits with
    // an optional ".", optional exponent, or "inf", "infinity", "nan"; no "+", no white
    // space. A value beyond the type's range, or a non-zero one too small for it, gives
    // std::errc::result_out_of_range and leaves `value` unchanged.
    static std::from_chars_result FromChars(const char* first, const char* last, double& value);
    static std::from_chars_result FromChars(const char* first, const char* last, float& value);

    // The shortest text that reads back as the same value, laid out as std::to_chars lays
    // it out: the plain form unless the exponent form ("1e+22", "1.5e-07") is shorter.
    // NaN and the infinities print as "nan", "-nan", "inf", "-inf".
    static std::string Shortest(double value);
    static std::string Shortest(float value);
    // The shortest plain text that reads back as the same value (std::to_chars with the
    // fixed format): "0.00000015", "100000"; whole numbers beyond 2^53 are written exactly.
    static std::string ShortestFixed(double value);
    // printf's "%.*f", "%.*e" and "%.*g", in the "C" locale whatever the process's is.
    static std::string Fixed(double value, int decimals);
    static std::string Scientific(double value, int decimals);
    static std::string General(double value, int precision);

    // Decimal digits with an optional leading "+" or "-"; nothing else besides the white
    // space around. Fails when the value lies outside [minValue, maxValue].
    static std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t minValue,
                                                    std::int64_t maxValue);
    static std::optional<std::uint64_t> ParseUnsigned(std::string_view text, std::uint64_t maxValue);

    // Where a "," may stand as a thousands separator.
    enum class Thousands {
        // Nowhere: "1,000" is no number.
        None,
        // Anywhere between the digits before the decimal point, and skipped (1,,000 is 1000):
        // the dialect of the quest reward table.
        Anywhere,
        // Only between groups of exactly three digits before the decimal point (1,000,000):
        // the balance tables, where "4,5" is more likely a decimal comma than 45.
        InGroups,
    };
    struct FloatSyntax {
        Thousands thousands = Thousands::None;
        // "NaN", "Infinity" and "-Infinity", as the general format prints them.
        bool allowSymbols = false;
    };
    // Optional sign, digits with an optional "." (at least one digit in all), optional
    // exponent ("e" or "E", optional sign, digits). A value beyond the type's range fails;
    // one too small for it becomes zero.
    static std::optional<double> ParseDouble(std::string_view text, FloatSyntax syntax);
    static std::optional<float> ParseFloat(std::string_view text, FloatSyntax syntax);

    // The text without the "," of its thousands when each stands between groups of exactly
    // three digits before the decimal point ("1,000,000" gives "1000000", " -12,345.5e2" gives
    // " -12345.5e2", a text without a "," stays as it is); nothing when a "," stands anywhere
    // else ("4,5", "4,,5", "1,00", ",100", "1,000,00", "1.5,0"). Only the commas are judged:
    // what is left may still be no number.
    static std::optional<std::string> WithoutThousands(std::string_view text);

    // "True" or "False" in any letter case, white space around allowed.
    static std::optional<bool> ParseBool(std::string_view text);

    // The general format with at most `precision` significant digits: plain notation while
    // the decimal exponent lies above -5 and below the precision, otherwise one digit, an
    // optional fraction, "E", a sign and at least two exponent digits (1E+22, 1.5E-07).
    // No trailing zeros. NaN and the infinities print as "NaN", "Infinity", "-Infinity".
    static std::string FormatGeneral(double value, int precision);
};

}  // namespace fry
