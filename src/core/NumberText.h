#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fry {

// Number texts in the invariant form that the game's tables and its cloud text use:
// "." as the decimal point, "," only as an optional thousands separator, white space
// (tab, line feed, vertical tab, form feed, carriage return, space) allowed around.
class NumberText {
  public:
    // Decimal digits with an optional leading "+" or "-"; nothing else besides the white
    // space around. Fails when the value lies outside [minValue, maxValue].
    static std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t minValue,
                                                    std::int64_t maxValue);
    static std::optional<std::uint64_t> ParseUnsigned(std::string_view text, std::uint64_t maxValue);

    struct FloatSyntax {
        // "," between the digits before the decimal point is skipped (1,000 is 1000).
        bool allowThousands = false;
        // "NaN", "Infinity" and "-Infinity", as the general format prints them.
        bool allowSymbols = false;
    };
    // Optional sign, digits with an optional "." (at least one digit in all), optional
    // exponent ("e" or "E", optional sign, digits). A value beyond the type's range fails;
    // one too small for it becomes zero.
    static std::optional<double> ParseDouble(std::string_view text, FloatSyntax syntax);
    static std::optional<float> ParseFloat(std::string_view text, FloatSyntax syntax);

    // "True" or "False" in any letter case, white space around allowed.
    static std::optional<bool> ParseBool(std::string_view text);

    // The general format with at most `precision` significant digits: plain notation while
    // the decimal exponent lies above -5 and below the precision, otherwise one digit, an
    // optional fraction, "E", a sign and at least two exponent digits (1E+22, 1.5E-07).
    // No trailing zeros. NaN and the infinities print as "NaN", "Infinity", "-Infinity".
    static std::string FormatGeneral(double value, int precision);
};

}  // namespace fry
