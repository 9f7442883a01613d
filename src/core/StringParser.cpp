#include "core/StringParser.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/NumberText.h"

namespace fry {
namespace {

bool IsNumberSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The piece quoted in an error, shortened so that a long input does not flood the message.
std::string Quote(std::string_view piece) {
    constexpr std::size_t kMax = 40;
    return "\"" + std::string(piece.substr(0, kMax)) + (piece.size() > kMax ? "...\"" : "\"");
}

// A decimal number: optional sign, digits with an optional "." (at least one digit), an
// optional exponent, white space around. Infinity and NaN spellings are not numbers here.
float ParseComponent(std::string_view piece, int position) {
    const auto fail = [&](const std::string& why) {
        return std::invalid_argument("StringToVector3: component " + std::to_string(position) + " " +
                                     Quote(piece) + " " + why);
    };
    std::size_t b = 0;
    std::size_t e = piece.size();
    while (b < e && IsNumberSpace(piece[b])) {
        ++b;
    }
    while (e > b && IsNumberSpace(piece[e - 1])) {
        --e;
    }
    std::string_view s = piece.substr(b, e - b);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    // Check the form by hand: from_chars alone would also take "inf", "nan" and hex.
    std::size_t i = 0;
    int intDigits = 0;
    int leadingZeros = 0;  // zeros right after the point, before any other digit
    bool nonZeroSeen = false;
    int digits = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i, ++digits) {
        if (s[i] != '0' || nonZeroSeen) {
            nonZeroSeen = true;
            ++intDigits;
        }
    }
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && IsDigit(s[i]); ++i, ++digits) {
            if (s[i] == '0' && !nonZeroSeen) {
                ++leadingZeros;
            } else {
                nonZeroSeen = true;
            }
        }
    }
    if (digits == 0) {
        throw fail("is not a number");
    }
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            expNegative = s[j] == '-';
            ++j;
        }
        const std::size_t expStart = j;
        for (; j < s.size() && IsDigit(s[j]); ++j) {
            if (exponent < 100000) {
                exponent = exponent * 10 + (s[j] - '0');
            }
        }
        if (j == expStart) {
            throw fail("is not a number");
        }
        exponent = expNegative ? -exponent : exponent;
        i = j;
    }
    if (i != s.size()) {
        throw fail("is not a number");
    }
    double value = 0.0;
    const auto res = NumberText::FromChars(s.data(), s.data() + s.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Decimal order of magnitude of the first significant digit: above the range is an
        // error, below it the number is zero.
        const long order = nonZeroSeen ? (intDigits > 0 ? intDigits : -leadingZeros) + exponent : 0;
        if (order > 0) {
            throw fail("is out of range");
        }
        value = 0.0;
    } else if (res.ec != std::errc() || res.ptr != s.data() + s.size()) {
        throw fail("is not a number");
    }
    const float result = static_cast<float>(negative ? -value : value);
    if (std::isinf(result)) {
        throw fail("is out of range");
    }
    return result;
}

}  // namespace

Vec3 StringParser::StringToVector3(std::string_view sVector) {
    if (sVector.size() >= 2 && sVector.front() == '(' && sVector.back() == ')') {
        sVector = sVector.substr(1, sVector.size() - 2);
    }
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (pieces.size() < 3) {
        const std::size_t comma = sVector.find(',', start);
        pieces.push_back(
            sVector.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    if (pieces.size() < 3) {
        throw std::invalid_argument("StringToVector3: expected three comma-separated numbers, found " +
                                    std::to_string(pieces.size()) + " in " + Quote(sVector));
    }
    return Vec3(ParseComponent(pieces[0], 1), ParseComponent(pieces[1], 2), ParseComponent(pieces[2], 3));
}

}  // namespace fry
