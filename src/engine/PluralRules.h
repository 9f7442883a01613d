#pragma once

#include <span>
#include <string_view>

namespace fry {

// The plural rules of the Unicode CLDR that the game's languages use, for whole counts (the
// game counts days, pieces and levels): a language's description names its rule, and a term
// with plural forms has one text per category of that rule.
//   none         other                              Korean, Japanese, Chinese, Vietnamese, Thai
//   one          one: 1; other                      English, German, Dutch, Swedish, Italian, Spanish
//   one-0-1      one: 0 and 1; other                French, Brazilian Portuguese
//   east-slavic  one: 1, 21, 31.. (not 11); few: 2-4, 22-24.. (not 12-14); many  Russian, Ukrainian
//   polish       one: 1; few: 2-4, 22-24.. (not 12-14); many                     Polish
//   czech        one: 1; few: 2-4; other                                         Czech, Slovak
class PluralRules {
  public:
    struct Rule {
        const char* name;
        std::span<const char* const> categories;
        const char* (*category)(unsigned long long count);
    };

    // The rule of that name; null when there is none.
    static const Rule* Find(std::string_view name);
    static std::span<const Rule> All();
};

}  // namespace fry
