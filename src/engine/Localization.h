#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonGuard.h"
#include "engine/LanguageInfo.h"

namespace fry {

class Localize;

// The game's texts by term, one table per language: the .json files of the folder
// content/i18n/<code>/ (JSON objects of term -> text), read in name order, beside the folder's
// description language.json (LanguageInfo). A text may hold named parameters written {[name]}.
// A term may instead have plural forms, {"count": "<parameter>", "<category>": text, ...}, one
// per category of the language's plural rule (PluralRules), chosen by the count parameter's
// value. A term missing from the current language shows in English, logged once with its
// name; a term no language has shows as nothing (logged), never as its name.
class Localization {
  public:
    // A language's file of one area holds some hundred terms in a few kilobytes.
    static constexpr JsonGuard::Limits kTableLimits{"a language file", std::size_t{1} << 20, 65536};
    static constexpr JsonGuard::Limits kDescriptionLimits{"a language's description", 16384, 256};
    static constexpr const char* kDescriptionFile = "language.json";
    // The language whose texts stand in for a term another language lacks.
    static constexpr const char* kFallbackLanguage = "en";

    // A term's text, or its plural forms and the parameter that counts.
    struct Entry {
        std::string text;  // the only text, or the form of the category "other"
        std::string count;
        std::map<std::string, std::string, std::less<>> forms;
    };
    using Table = std::map<std::string, Entry, std::less<>>;

    static void SetLanguage(const std::string& code);
    // Whether the player points with a mouse (else a finger, as on a phone: the default).
    // Under a mouse a term `t` shows as `t.mouse` where the language has that form ("Click to
    // Start" for "Touch to Start"); the texts on screen change at once.
    static void SetMouse(bool mouse);
    static bool mouse();
    static constexpr const char* kMouseSuffix = ".mouse";
    static const std::string& CurrentLanguage();
    // The codes of the languages described in the content folder, by code (pseudo ones too).
    static std::vector<std::string> Languages();
    // Their descriptions in the order of the list of languages (LanguageInfo::order).
    static std::vector<LanguageInfo> Described();
    // The description of that language; nothing when it has none.
    static std::optional<LanguageInfo> Describe(std::string_view code);

    // The term's text in the current language (the form "other" of a term with plural forms).
    static std::string Translate(std::string_view term);
    // The term's text with the parameters' values put in: of a term with plural forms, the
    // form the language's rule gives for the count parameter's value.
    static std::string Localized(std::string_view term, const std::map<std::string, std::string>& params);
    static bool HasTerm(std::string_view term, std::string_view language);
    // Puts the parameters' values in, then the Korean particles that fit them
    // (KoreanParticles).
    static std::string ApplyParameters(std::string text, const std::map<std::string, std::string>& params);

    // Replaces (or adds) a language's table; for tests and tools.
    static void SetTable(const std::string& language, std::map<std::string, std::string> table);
    // Reads the tables from the content folder again.
    static void Reload();
    // Adds the terms of one language file's text (a JSON object of texts) to `table`; what
    // cannot be read is logged under `source` (the file's name) and left out.
    static void ReadTable(std::string_view text, const std::string& source, Table& table);
    // A language's description from its text; nothing (logged under `source`) when it cannot
    // be read or lacks its name, its locales or a known plural rule.
    static std::optional<LanguageInfo> ReadDescription(std::string_view text, const std::string& code,
                                                       const std::string& source);

    // Every term asked for since the start (for the completeness check of the content).
    static std::set<std::string> RequestedTerms();

    static void Register(Localize* l);
    static void Unregister(Localize* l);
};

}  // namespace fry
