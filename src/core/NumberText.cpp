/*
 * Turns decimal text into numbers and numbers into decimal text. For reading floating point, the
 * trimmed text is first rewritten into one strict canonical form, then parsed, and a range error
 * is sorted afterwards into too large or too small. For writing, the shortest digits are taken out
 * of {fmt}'s output and laid out again as plain or exponent text. Integers and the
 * precision-limited general format take separate paths. The functions share no state, so the order
 * of calls does not matter.
 */
#include "core/NumberText.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace fry {
namespace {

// The range from tab to carriage return holds the five control characters 9 to 13. Plain
// comparisons stay clear of the locale and are defined for bytes above 127, which std::isspace is
// not where char is signed.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The result is a view into the caller's characters, so it must not outlive them. Text made of
// white space alone gives an empty view.
std::string_view TrimWhite(std::string_view t) {
    while (!t.empty() && IsWhite(t.front())) {
        t.remove_prefix(1);
    }
    while (!t.empty() && IsWhite(t.back())) {
        t.remove_suffix(1);
    }
    return t;
}

// Folds ASCII letters alone; other bytes, such as those of UTF-8 sequences, must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') {
            x = static_cast<char>(x - 'A' + 'a');
        }
        if (y >= 'A' && y <= 'Z') {
            y = static_cast<char>(y - 'A' + 'a');
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

// Reads the floating syntax into the canonical text [-]digits[.digits][e[-]digits].
std::optional<std::string> Canonical(std::string_view t, bool allowThousands) {
    std::string out;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        // A "+" is accepted but not copied, because the reader behind FromChars takes no leading
        // plus.
        if (t[i] == '-') {
            out.push_back('-');
        }
        ++i;
    }
    bool digits = false;
    // A comma counts as a separator only once a digit has been read, so ",100" stops here at once
    // and fails for want of digits, while "1,,000" becomes "1000".
    while (i < t.size() && (IsDigit(t[i]) || (allowThousands && digits && t[i] == ','))) {
        if (t[i] != ',') {
            out.push_back(t[i]);
            digits = true;
        }
        ++i;
    }
    if (i < t.size() && t[i] == '.') {
        out.push_back('.');
        ++i;
        while (i < t.size() && IsDigit(t[i])) {
            out.push_back(t[i]);
            digits = true;
            ++i;
        }
    }
    // The point was copied before it was known whether digits surround it. "5." and ".5" pass, a
    // lone "." or a bare sign ends here.
    if (!digits) {
        return std::nullopt;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) {
            if (t[j] == '-') {
                exponent.push_back('-');
            }
            ++j;
        }
        // The exponent is committed only when a digit follows. For "1e" or "1e+" the index stays
        // on the "e", and the check for leftover characters below rejects the text.
        if (j < t.size() && IsDigit(t[j])) {
            while (j < t.size() && IsDigit(t[j])) {
                exponent.push_back(t[j]);
                ++j;
            }
            out += exponent;
            i = j;
        }
    }
    if (i != t.size()) {
        return std::nullopt;
    }
    return out;
}

// True when the canonical text's value is below one in magnitude (its first significant
// digit lies after the decimal point once the exponent is applied).
bool BelowOne(std::string_view c) {
    if (!c.empty() && c.front() == '-') {
        c.remove_prefix(1);
    }
    const std::size_t ePos = c.find('e');
    long exponent = 0;
    if (ePos != std::string_view::npos) {
        std::string_view e = c.substr(ePos + 1);
        const bool negative = !e.empty() && e.front() == '-';
        if (negative) {
            e.remove_prefix(1);
        }
        // Exponent digits beyond a few are all that matters for the sign of the result.
        for (char d : e) {
            // Capping after each digit keeps the intermediate value at 1000009 or less, so even a
            // 32-bit long cannot overflow on a very long exponent.
            exponent = std::min(exponent * 10 + (d - '0'), 100000L);
        }
        if (negative) {
            exponent = -exponent;
        }
        c = c.substr(0, ePos);
    }
    const std::size_t dot = c.find('.');
    const std::string_view whole = c.substr(0, dot);
    long position = 0;  // decimal exponent of the first significant digit, plus one
    const std::size_t firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string_view::npos) {
        // Leading zeros do not count: "0123" gives 4 - 1 = 3, the number of significant whole
        // digits.
        position = static_cast<long>(whole.size() - firstWhole);
    } else if (dot != std::string_view::npos) {
        const std::string_view fraction = c.substr(dot + 1);
        const std::size_t first = fraction.find_first_not_of('0');
        if (first == std::string_view::npos) {
            return true;
        }
        // Zeros after the point push the position down: "0.004" has two of them and gives -2.
        position = -static_cast<long>(first);
    } else {
        return true;
    }
    // "0.05e1" gives -1 + 1 = 0 and is below one (0.5); "0.05e2" gives 1 and is not (5).
    return position + exponent <= 0;
}

template <class T>
std::from_chars_result ReadDecimal(const char* first, const char* last, T& value) {
    // Parsing goes into a local, so the caller's variable keeps its old content on each error
    // return.
    T parsed{};
    const auto result = fast_float::from_chars(first, last, parsed);
    if (result.ec != std::errc()) {
        return {result.ptr, result.ec};
    }
    // fast_float gives an infinity for a value too large and a zero for one too small
    // without a word; report both as std::from_chars does.
    const char* digits = first < last && *first == '-' ? first + 1 : first;
    // Texts such as "inf" and "nan" start with neither a digit nor a point. They must skip the
    // range checks, or a spelled-out infinity would be reported as an overflow.
    const bool symbol = digits < last && !IsDigit(*digits) && *digits != '.';
    if (!symbol && std::isinf(parsed)) {
        return {result.ptr, std::errc::result_out_of_range};
    }
    if (!symbol && parsed == T(0)) {
        // A zero result is genuine only if the digits before the exponent are all zeros. "1e-400"
        // has a 1 there and is reported as out of range; "0e5" is a real zero, which is why the
        // scan stops at the "e".
        for (const char* p = digits; p < result.ptr && *p != 'e' && *p != 'E'; ++p) {
            if (*p >= '1' && *p <= '9') {
                return {result.ptr, std::errc::result_out_of_range};
            }
        }
    }
    value = parsed;
    return {result.ptr, std::errc()};
}

// A finite non-zero value's shortest round-trip digits: value = d1.d2d3... x 10^exponent,
// without leading or trailing zeros.
struct ShortestDecimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// The value must be finite and non-zero: zero has no significant digit, so the search for the
// first one would find nothing and substr would throw. Callers send such values to SpecialText
// first.
template <class T>
ShortestDecimal ShortestDigits(T value) {
    // {fmt}'s default form is the shortest round trip (Dragonbox), without the locale.
    const std::string text = fmt::format("{}", value);
    ShortestDecimal d;
    std::string_view s(text);
    if (!s.empty() && s.front() == '-') {
        d.negative = true;
        s.remove_prefix(1);
    }
    const std::size_t ePos = s.find_first_of("eE");
    int exponent = 0;
    if (ePos != std::string_view::npos) {
        std::string_view e = s.substr(ePos + 1);
        const bool negative = !e.empty() && e.front() == '-';
        if (!e.empty() && (e.front() == '-' || e.front() == '+')) {
            e.remove_prefix(1);
        }
        for (const char c : e) {
            exponent = exponent * 10 + (c - '0');
        }
        exponent = negative ? -exponent : exponent;
        s = s.substr(0, ePos);
    }
    const std::size_t dot = s.find('.');
    const std::string_view whole = s.substr(0, dot);
    std::string all(whole);
    if (dot != std::string_view::npos) {
        all += s.substr(dot + 1);
    }
    const std::size_t first = all.find_first_not_of('0');
    d.digits = all.substr(first);
    // The exponent counts from the first significant digit. "0.00125" has one whole digit and
    // three leading zeros in "000125", so 1 - 1 - 3 = -3, meaning 1.25 x 10^-3.
    d.exponent = static_cast<int>(whole.size()) - 1 - static_cast<int>(first) + exponent;
    // Dropping trailing zeros leaves the exponent valid, since it refers to the first digit: "100"
    // becomes digits "1" with exponent 2. PlainText compares the digit count with the exponent and
    // relies on this.
    while (d.digits.size() > 1 && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    return d;
}

// Pads to at least two exponent digits: 7 gives "e+07", 300 gives "e+300".
std::string ExponentText(int exponent) {
    std::string out = exponent < 0 ? "e-" : "e+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) {
        out += '0';
    }
    out += std::to_string(magnitude);
    return out;
}

// The plain layout of the shortest digits. Where the digits end before the decimal point,
// the zeros that would follow are not the value's own: the exact whole number is written,
// as the closest of the texts of that length.
template <class T>
std::string PlainText(T value, const ShortestDecimal& d) {
    // The digits run out before the units place. The double nearest 1e23 has the single digit "1"
    // but is written as 99999999999999991611392. This returns before the sign is added below,
    // because {fmt} writes the minus itself.
    if (d.exponent + 1 > static_cast<int>(d.digits.size())) {
        return fmt::format("{:.0f}", value);
    }
    std::string out = d.negative ? "-" : "";
    if (d.exponent < 0) {
        out += "0.";
        // With digits "125" and exponent -3, two zeros go after the point, giving "0.00125".
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        out += d.digits;
        return out;
    }
    // An exponent of 3 means four whole digits: "12345" splits into "1234" and "5". When the
    // digits end exactly at the units place, no point is written.
    const auto whole = static_cast<std::size_t>(d.exponent) + 1;
    out += d.digits.substr(0, whole);
    if (d.digits.size() > whole) {
        out += '.';
        out += d.digits.substr(whole);
    }
    return out;
}

// Covers the values that have no ShortestDecimal: NaN, the infinities and zero. The sign of a zero
// or a NaN needs signbit, as comparing with 0 does not reveal it.
template <class T>
std::string SpecialText(T value) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    return std::signbit(value) ? "-0" : "0";
}

template <class T>
std::string ShortestText(T value) {
    if (!std::isfinite(value) || value == T(0)) {
        return SpecialText(value);
    }
    const ShortestDecimal d = ShortestDigits(value);
    std::string scientific = d.negative ? "-" : "";
    scientific += d.digits.front();
    if (d.digits.size() > 1) {
        scientific += '.';
        scientific += d.digits.substr(1);
    }
    scientific += ExponentText(d.exponent);
    // The plain form wins ties; its length does not depend on which digits it shows.
    std::string plain = PlainText(value, d);
    // 100000 takes six characters plain and five as "1e+05", so the exponent form is returned.
    // 10000 takes five either way and stays plain.
    return plain.size() <= scientific.size() ? plain : scientific;
}

// Expects text from Canonical, since BelowOne looks for a lower-case "e" and does not handle a
// "+".
template <class T>
std::optional<T> ReadCanonical(const std::string& c) {
    T value{};
    const auto [end, ec] = NumberText::FromChars(c.data(), c.data() + c.size(), value);
    // Overflow and underflow share this one error code, so the text itself has to tell them apart:
    // "1e-400" becomes zero, "1e400" fails.
    if (ec == std::errc::result_out_of_range) {
        // Too small for the type reads as zero; too large fails.
        if (BelowOne(c)) {
            // The sign survives underflow: "-1e-400" gives negative zero.
            return c.front() == '-' ? -T(0) : T(0);
        }
        return std::nullopt;
    }
    if (ec != std::errc() || end != c.data() + c.size()) {
        return std::nullopt;
    }
    return value;
}

template <class T>
std::optional<T> ParseReal(std::string_view text, NumberText::FloatSyntax syntax) {
    const std::string_view t = TrimWhite(text);
    // These spellings are matched exactly, including letter case. Canonical accepts no such words,
    // so without this flag they fail like other non-numbers.
    if (syntax.allowSymbols) {
        if (t == "NaN") {
            return std::numeric_limits<T>::quiet_NaN();
        }
        if (t == "Infinity" || t == "+Infinity") {
            return std::numeric_limits<T>::infinity();
        }
        if (t == "-Infinity") {
            return -std::numeric_limits<T>::infinity();
        }
    }
    std::optional<std::string> canonical;
    if (syntax.thousands == NumberText::Thousands::InGroups) {
        // Grouping is verified and the commas removed first; Canonical then runs with commas
        // disallowed and judges the rest of the syntax.
        const auto plain = NumberText::WithoutThousands(t);
        if (!plain) {
            return std::nullopt;
        }
        canonical = Canonical(*plain, false);
    } else {
        canonical = Canonical(t, syntax.thousands == NumberText::Thousands::Anywhere);
    }
    if (!canonical) {
        return std::nullopt;
    }
    return ReadCanonical<T>(*canonical);
}

}  // namespace

std::optional<std::string> NumberText::WithoutThousands(std::string_view text) {
    // The digits and commas that follow the white space and the sign.
    std::size_t first = 0;
    while (first < text.size() && IsWhite(text[first])) {
        ++first;
    }
    if (first < text.size() && (text[first] == '+' || text[first] == '-')) {
        ++first;
    }
    std::size_t end = first;
    while (end < text.size() && (IsDigit(text[end]) || text[end] == ',')) {
        ++end;
    }
    // The scan above stops at the first character that is neither digit nor comma, so a comma from
    // here on lies in the fraction, the exponent or other trailing text, as in "1.5,0".
    if (text.find(',', end) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view whole = text.substr(first, end - first);
    if (whole.find(',') == std::string_view::npos) {
        return std::string(text);
    }
    // One to three digits, then groups of a comma and exactly three digits.
    std::size_t group = 0;
    bool leading = true;
    for (const char c : whole) {
        if (c != ',') {
            ++group;
            continue;
        }
        // Each comma closes the group before it. ",100" closes an empty group and "1234,567" one
        // of four digits; both fail. The first group may be shorter than three digits, later ones
        // may not.
        if (group == 0 || group > 3 || (!leading && group != 3)) {
            return std::nullopt;
        }
        leading = false;
        group = 0;
    }
    // No comma closes the last group, so it is checked here: "1,000,00" ends with a group of two.
    if (group != 3) {
        return std::nullopt;
    }
    // White space, sign and everything after the whole part are carried over unchanged; only the
    // commas go.
    std::string out(text.substr(0, first));
    for (const char c : whole) {
        if (c != ',') {
            out.push_back(c);
        }
    }
    out += text.substr(end);
    return out;
}

std::optional<std::int64_t> NumberText::ParseInteger(std::string_view text, std::int64_t minValue,
                                                     std::int64_t maxValue) {
    std::string_view t = TrimWhite(text);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty()) {
        return std::nullopt;
    }
    // Magnitude up to 2^63 so that the most negative value fits.
    const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
    std::uint64_t magnitude = 0;
    for (char c : t) {
        // This also rejects a second sign and white space after the sign or between digits.
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        const auto d = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, so the product can neither wrap nor pass the limit. After
        // 922337203685477580, a final 8 is accepted (exactly 2^63) and a 9 is refused.
        if (magnitude > (limit - d) / 10) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + d;
    }
    std::int64_t value = 0;
    if (negative) {
        // 2^63 has no positive counterpart in int64_t, so the minimum is returned directly instead
        // of being negated.
        value = magnitude == limit ? std::numeric_limits<std::int64_t>::min()
                                   : -static_cast<std::int64_t>(magnitude);
    } else {
        if (magnitude == limit) {
            return std::nullopt;
        }
        value = static_cast<std::int64_t>(magnitude);
    }
    if (value < minValue || value > maxValue) {
        return std::nullopt;
    }
    return value;
}

// A minus sign is parsed rather than refused outright, so that the final check can judge it
// together with the value.
std::optional<std::uint64_t> NumberText::ParseUnsigned(std::string_view text, std::uint64_t maxValue) {
    std::string_view t = TrimWhite(text);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char c : t) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        const auto d = static_cast<std::uint64_t>(c - '0');
        // The same test before multiplying as in ParseInteger, here against 2^64 - 1: after
        // 1844674407370955161 a 5 still fits and a 6 does not.
        if (value > (std::numeric_limits<std::uint64_t>::max() - d) / 10) {
            return std::nullopt;
        }
        value = value * 10 + d;
    }
    // "-0" is zero; any other negative text is out of range.
    if ((negative && value != 0) || value > maxValue) {
        return std::nullopt;
    }
    return value;
}

std::from_chars_result NumberText::FromChars(const char* first, const char* last, double& value) {
    return ReadDecimal(first, last, value);
}

std::from_chars_result NumberText::FromChars(const char* first, const char* last, float& value) {
    return ReadDecimal(first, last, value);
}

std::string NumberText::Shortest(double value) {
    return ShortestText(value);
}

// A float needs its own overload: 0.1f prints as "0.1", whereas widened to double it would need
// "0.10000000149011612" to read back.
std::string NumberText::Shortest(float value) {
    return ShortestText(value);
}

std::string NumberText::ShortestFixed(double value) {
    if (!std::isfinite(value) || value == 0.0) {
        return SpecialText(value);
    }
    return PlainText(value, ShortestDigits(value));
}

// The inner braces take the precision from the second argument. Unlike the shortest forms, the
// digits are rounded to that count, so the text may not read back as the same value.
std::string NumberText::Fixed(double value, int decimals) {
    return fmt::format("{:.{}f}", value, decimals);
}

std::string NumberText::Scientific(double value, int decimals) {
    return fmt::format("{:.{}e}", value, decimals);
}

std::string NumberText::General(double value, int precision) {
    return fmt::format("{:.{}g}", value, precision);
}

std::optional<double> NumberText::ParseDouble(std::string_view text, FloatSyntax syntax) {
    return ParseReal<double>(text, syntax);
}

std::optional<float> NumberText::ParseFloat(std::string_view text, FloatSyntax syntax) {
    // Read straight into single precision: going through a double would round twice.
    return ParseReal<float>(text, syntax);
}

// An empty result means the text was neither word, which callers must keep apart from a parsed
// false; "1" and "0" are not accepted.
std::optional<bool> NumberText::ParseBool(std::string_view text) {
    const std::string_view t = TrimWhite(text);
    if (EqualsIgnoreCase(t, "true")) {
        return true;
    }
    if (EqualsIgnoreCase(t, "false")) {
        return false;
    }
    return std::nullopt;
}

std::string NumberText::FormatGeneral(double value, int precision) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0.0) {
        return std::signbit(value) ? "-0" : "0";
    }
    // The exact binary value rounded to `precision` digits; the exponent given is the one
    // after rounding, which decides the notation.
    const std::string rounded = Scientific(value, precision - 1);
    std::string_view s(rounded);
    std::string sign;
    if (s.front() == '-') {
        sign = "-";
        s.remove_prefix(1);
    }
    const std::size_t ePos = s.find('e');
    std::string digits;
    for (char c : s.substr(0, ePos)) {
        if (c != '.') {
            digits.push_back(c);
        }
    }
    int exponent = 0;
    // std::from_chars accepts "-" but not "+", so a plus is stepped over.
    std::from_chars(s.data() + ePos + 1 + (s[ePos + 1] == '+' ? 1 : 0), s.data() + s.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    std::string out = sign;
    // 0.00015 has exponent -4 and stays plain; 0.000015 has -5 and becomes "1.5E-05".
    if (exponent > -5 && exponent < precision) {
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            const auto intDigits = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= intDigits) {
                out += digits;
                // Puts back the zeros stripped above: 1200 arrives as "12" with exponent 3 and
                // needs two more places. As the exponent is below the precision, these zeros
                // belong to the rounded digits.
                out.append(intDigits - digits.size(), '0');
            } else {
                out += digits.substr(0, intDigits);
                out += '.';
                out += digits.substr(intDigits);
            }
        }
        return out;
    }
    out += digits.substr(0, 1);
    if (digits.size() > 1) {
        out += '.';
        out += digits.substr(1);
    }
    // The capital "E" is this format's own, so ExponentText, which writes a small one, cannot
    // serve here.
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) {
        out += '0';
    }
    out += std::to_string(magnitude);
    return out;
}

}  // namespace fry
