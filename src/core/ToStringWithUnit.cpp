#include "core/ToStringWithUnit.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "core/NumberText.h"

namespace fry {
namespace {

constexpr int kSignificantDigits = 15;

// A finite double as at most 15 significant decimal digits: value = 0.d1d2d3... x 10^pointPos.
// The digits carry no trailing zeros; zero has no digits at all.
struct Decimal15 {
    bool negative = false;
    std::array<char, kSignificantDigits> digits{};
    int count = 0;
    int pointPos = 0;
};

Decimal15 ToDecimal15(double v) {
    Decimal15 d;
    d.negative = std::signbit(v);
    if (v == 0.0) {
        return d;
    }
    // Scientific with 14 decimals gives exactly 15 correctly rounded significant digits.
    const std::string scientific = NumberText::Scientific(std::fabs(v), kSignificantDigits - 1);
    const std::string_view text(scientific);
    // text = "d.dddddddddddddde[+-]xx"
    d.digits[0] = text[0];
    for (int i = 1; i < kSignificantDigits; ++i) {
        d.digits[static_cast<std::size_t>(i)] = text[static_cast<std::size_t>(i) + 1];
    }
    const std::size_t e = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    d.pointPos = exponent + 1;
    d.count = kSignificantDigits;
    while (d.count > 0 && d.digits[static_cast<std::size_t>(d.count) - 1] == '0') {
        --d.count;
    }
    return d;
}

// The texts the platform gives for values that are not numbers or are endless.
bool NonFiniteText(double v, std::string& out) {
    if (std::isnan(v)) {
        out = "NaN";
        return true;
    }
    if (std::isinf(v)) {
        out = v < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    return false;
}

// The default decimal text of a double: 15 significant digits, no trailing zeros, and the
// exponent form ("1.5E+20") for decimal exponents of 15 and above or below -5. A zero
// (negative or not) is "0".
std::string DefaultText(double v) {
    std::string out;
    if (NonFiniteText(v, out)) {
        return out;
    }
    const Decimal15 d = ToDecimal15(v);
    if (d.count == 0) {
        return "0";
    }
    if (d.negative) {
        out += '-';
    }
    const int exponent = d.pointPos - 1;
    if (exponent >= kSignificantDigits || exponent < -5) {
        out += d.digits[0];
        if (d.count > 1) {
            out += '.';
            out.append(d.digits.data() + 1, static_cast<std::size_t>(d.count) - 1);
        }
        out += exponent < 0 ? "E-" : "E+";
        const int mag = std::abs(exponent);
        if (mag < 10) {
            out += '0';
        }
        out += std::to_string(mag);
        return out;
    }
    if (d.pointPos <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.pointPos), '0');
        out.append(d.digits.data(), static_cast<std::size_t>(d.count));
        return out;
    }
    for (int i = 0; i < d.pointPos; ++i) {
        out += i < d.count ? d.digits[static_cast<std::size_t>(i)] : '0';
    }
    if (d.count > d.pointPos) {
        out += '.';
        out.append(d.digits.data() + d.pointPos, static_cast<std::size_t>(d.count - d.pointPos));
    }
    return out;
}

// Nearest whole number, ties to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double v) {
    const double lower = std::floor(v);
    const double diff = v - lower;
    if (diff > 0.5) {
        return lower + 1.0;
    }
    if (diff < 0.5) {
        return lower;
    }
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

// Unit letters for n - 2 divisions in bijective base 26: 1 -> A, 26 -> Z, 27 -> AA.
std::string UnitLetters(int number) {
    std::string letters;
    while (number > 0) {
        --number;
        letters.insert(letters.begin(), static_cast<char>('A' + number % 26));
        number /= 26;
    }
    return letters;
}

// The characters after the point of a quotient's default text, up to maxDigits; false
// when the text has no point.
bool DigitsAfterPoint(double v, std::size_t maxDigits, std::string& digits) {
    const Decimal15 d = ToDecimal15(v);
    const int exponent = d.pointPos - 1;
    if (exponent >= kSignificantDigits || exponent < -5 || d.pointPos <= 0) {
        // Rare forms: take them from the text itself.
        const std::string text = DefaultText(v);
        const std::size_t point = text.find('.');
        if (point == std::string::npos) {
            return false;
        }
        digits = text.substr(point + 1, maxDigits);
        return true;
    }
    if (d.count <= d.pointPos) {
        return false;
    }
    const auto available = static_cast<std::size_t>(d.count - d.pointPos);
    digits.assign(d.digits.data() + d.pointPos, available < maxDigits ? available : maxDigits);
    return true;
}

// The whole part of a value as plain decimal digits, never in exponent form (a large
// negative amount is shown whole too); zero has no sign.
std::string WholeText(double v) {
    const double whole = std::floor(v);
    if (std::fabs(whole) < 1e15) {
        return std::to_string(static_cast<long long>(whole));
    }
    return NumberText::Fixed(whole, 0);
}

// Divides by 1000 while the amount is at least 1000. The digits are up to maxDigits
// characters after the point of a quotient's default text: the last quotient that has a
// point, so that digits found at one step stay when a later quotient is whole.
struct Scaled {
    double value = 0.0;
    int divisions = 0;
    std::string digits;
};

Scaled ScaleDown(double v, std::size_t maxDigits) {
    // A double reaches below 1000 after at most 103 divisions.
    std::array<double, 110> quotients{};
    Scaled s{v, 0, {}};
    while (s.value >= 1000.0) {
        s.value /= 1000.0;
        quotients[static_cast<std::size_t>(s.divisions++)] = s.value;
    }
    for (int k = s.divisions - 1; k >= 0; --k) {
        if (DigitsAfterPoint(quotients[static_cast<std::size_t>(k)], maxDigits, s.digits)) {
            break;
        }
    }
    return s;
}

}  // namespace

std::string ToStringWithUnit::GetValueForIndicator(double val) {
    std::string out;
    if (NonFiniteText(val, out)) {
        return out;
    }
    // Two decimals of the 15-digit value, ties away from zero; only the whole part is shown,
    // so the rounding can only carry into it (2.996 -> 3, 999.995 -> 1,000).
    const Decimal15 d = ToDecimal15(val);
    std::string whole;
    for (int i = 0; i < d.pointPos; ++i) {
        whole += i < d.count ? d.digits[static_cast<std::size_t>(i)] : '0';
    }
    std::string fraction;
    for (int i = d.pointPos; i < d.pointPos + 3; ++i) {
        fraction += (i >= 0 && i < d.count) ? d.digits[static_cast<std::size_t>(i)] : '0';
    }
    bool carry = fraction[2] >= '5';
    for (int i = 1; carry && i >= 0; --i) {
        carry = fraction[static_cast<std::size_t>(i)] == '9';
        fraction[static_cast<std::size_t>(i)] =
            carry ? '0' : static_cast<char>(fraction[static_cast<std::size_t>(i)] + 1);
    }
    for (std::size_t i = whole.size(); carry && i-- > 0;) {
        carry = whole[i] == '9';
        whole[i] = carry ? '0' : static_cast<char>(whole[i] + 1);
    }
    if (carry) {
        whole.insert(whole.begin(), '1');
    }
    if (whole.empty()) {
        whole = "0";
    }
    fraction.resize(2);
    // An amount that rounds to zero shows no sign.
    if (d.negative && (whole != "0" || fraction != "00")) {
        out += '-';
    }
    const std::size_t lead = whole.size() % 3 == 0 ? 3 : whole.size() % 3;
    out.append(whole, 0, lead);
    for (std::size_t i = lead; i < whole.size(); i += 3) {
        out += ',';
        out.append(whole, i, 3);
    }
    return out;
}

std::string ToStringWithUnit::GetValueWithUnit(double val) {
    std::string out;
    if (NonFiniteText(val, out)) {
        return out;
    }
    const Scaled s = ScaleDown(RoundHalfEven(val), 1);
    out = WholeText(s.value);
    if (s.divisions == 0) {
        return out;
    }
    out += '.';
    out += s.digits.empty() ? "0" : s.digits;
    if (s.divisions == 1) {
        out += " k";
    } else if (s.divisions == 2) {
        out += " m";
    } else {
        out += ' ';
        out += UnitLetters(s.divisions - 2);
    }
    return out;
}

std::string ToStringWithUnit::GetValueWithUnit2(double val) {
    std::string out;
    if (NonFiniteText(val, out)) {
        return out;
    }
    const double rounded = RoundHalfEven(val);
    const Scaled s = ScaleDown(std::fabs(rounded), 3);
    if (rounded < 0) {
        out += '-';
    }
    out += WholeText(s.value);
    if (s.divisions == 0) {
        return out;
    }
    out += '.';
    out += s.digits.empty() ? "0" : s.digits;
    if (s.divisions == 1) {
        out += " k";
    } else if (s.divisions == 2) {
        out += " m";
    } else {
        out += UnitLetters(s.divisions - 2);
        out += ' ';
    }
    return out;
}

namespace {

// An amount to be paid, rounded as it is charged, after a minus in the form `shown` gives.
std::string Charge(double amount, std::string (*shown)(double)) {
    const double charged = RoundHalfEven(amount);
    if (!std::isfinite(charged)) {
        return shown(-charged);
    }
    return charged == 0.0 ? "0" : "-" + shown(charged);
}

}  // namespace

std::string ToStringWithUnit::GetChargeForIndicator(double amount) {
    return Charge(amount, &GetValueForIndicator);
}

std::string ToStringWithUnit::GetChargeWithUnit(double amount) {
    return Charge(amount, &GetValueWithUnit);
}

}  // namespace fry
