/*
 * Turns a whole count into a plural category by its value or its last digits, and keeps these
 * mappings in one table that Find searches by name and All hands out whole. Each row pairs a
 * function with the list of categories it can return, so the two must change together.
 */
#include "engine/PluralRules.h"

#include <array>

namespace fry {
namespace {

constexpr std::array<const char*, 1> kOther{"other"};
constexpr std::array<const char*, 2> kOneOther{"one", "other"};
constexpr std::array<const char*, 3> kOneFewMany{"one", "few", "many"};
constexpr std::array<const char*, 3> kOneFewOther{"one", "few", "other"};

// 22 passes on its last digit; 12 and 112 end in 2 as well but fail, since n % 100 is 12.
bool TwoToFour(unsigned long long n) {
    return n % 10 >= 2 && n % 10 <= 4 && !(n % 100 >= 12 && n % 100 <= 14);
}

const char* None(unsigned long long) {
    return "other";
}
const char* One(unsigned long long n) {
    return n == 1 ? "one" : "other";
}
const char* ZeroOrOne(unsigned long long n) {
    return n <= 1 ? "one" : "other";
}
const char* EastSlavic(unsigned long long n) {
    if (n % 10 == 1 && n % 100 != 11) {
        return "one";
    }
    return TwoToFour(n) ? "few" : "many";
}
// Unlike in EastSlavic, 21 is "many" here: only 1 itself is "one".
const char* Polish(unsigned long long n) {
    if (n == 1) {
        return "one";
    }
    return TwoToFour(n) ? "few" : "many";
}
const char* Czech(unsigned long long n) {
    if (n == 1) {
        return "one";
    }
    return n >= 2 && n <= 4 ? "few" : "other";
}

const PluralRules::Rule kRules[] = {
    {"none", kOther, &None},
    {"one", kOneOther, &One},
    {"one-0-1", kOneOther, &ZeroOrOne},
    {"east-slavic", kOneFewMany, &EastSlavic},
    {"polish", kOneFewMany, &Polish},
    {"czech", kOneFewOther, &Czech},
};

}  // namespace

const PluralRules::Rule* PluralRules::Find(std::string_view name) {
    for (const Rule& r : kRules) {
        if (name == r.name) {
            return &r;
        }
    }
    return nullptr;
}

std::span<const PluralRules::Rule> PluralRules::All() {
    return kRules;
}

}  // namespace fry
