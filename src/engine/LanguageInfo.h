#pragma once

#include <string>
#include <vector>

namespace fry {

// What a language's folder says of itself (content/i18n/<code>/language.json): the folder's
// name is its code, the one the settings, the recordings and the command line use.
struct LanguageInfo {
    std::string code;
    // Its name in its own language ("한국어"), shown in the list of languages.
    std::string name;
    // Its name in English ("Korean"), for the logs and the names of its controls.
    std::string englishName;
    // The locale tags it answers to, lower case with '-': "ko", "pt-br". A system's locale or
    // a browser's language matches a tag that it starts with, up to a '-', '_' or '.'.
    std::vector<std::string> locales;
    // The name of its plural rule (PluralRules).
    std::string plural;
    // The font its texts are set in first (a file content/fonts/<font>.ttf); letters that font
    // lacks come from the fallback font.
    std::string font;
    // The picture of the game's name on the title; empty: the name is drawn in the font.
    std::string logo;
    // A language for testing the layouts (the pseudo-language), not offered to players.
    bool pseudo = false;
    // Where it stands in the list of languages: lower first, then by code.
    int order = 100;
};

}  // namespace fry
