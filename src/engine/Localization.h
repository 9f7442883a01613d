#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonGuard.h"

namespace fry {

class Localize;

// The game's texts by term, one table per language, read from content/i18n/<code>.json or
// from the .json files of the folder content/i18n/<code>/ (JSON objects of term -> text). A text may hold
// named parameters written {[name]}. A term missing from the current language shows as the term itself and is
// logged once.
class Localization {
  public:
    // A language's file of one area holds some hundred terms in a few kilobytes.
    static constexpr JsonGuard::Limits kTableLimits{"a language file", std::size_t{1} << 20, 65536};

    static void SetLanguage(const std::string& code);
    static const std::string& CurrentLanguage();
    // Languages that have a table in the content folder.
    static std::vector<std::string> Languages();

    static std::string Translate(std::string_view term);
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
    static void ReadTable(std::string_view text, const std::string& source,
                          std::map<std::string, std::string, std::less<>>& table);

    // Every term asked for since the start (for the completeness check of the content).
    static std::set<std::string> RequestedTerms();

    static void Register(Localize* l);
    static void Unregister(Localize* l);
};

}  // namespace fry
