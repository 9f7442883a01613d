/*
 * Picks the game's language from a request, a remembered choice or the system's locales, and keeps
 * the choice in a small file. Choose checks the first two with IsSupported and falls back to
 * FromLocales, which matches against the content's language descriptions. ReadFile and WriteFile
 * do not take part in that choice; a caller passes on what was read.
 */
#include "app/game-common/LanguageChoice.h"

#include <cctype>
#include <filesystem>
#include <sstream>

#include "engine/LanguageInfo.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/WholeFile.h"
#include "state/AtomicFileWriter.h"

namespace fry {
namespace fs = std::filesystem;

bool LanguageChoice::IsSupported(const std::string& language) {
    return !language.empty() && Localization::Describe(language).has_value();
}

std::string LanguageChoice::FromLocales(const std::vector<std::string>& locales) {
    for (const std::string& locale : locales) {
        if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) {
            continue;
        }
        std::string tag;
        for (char c : locale) {
            // Brings a locale to the form of a language tag: "ko_KR.UTF-8" becomes "ko-kr.utf-8".
            // The described tags are compared as they stand, so they must be in lower case with
            // hyphens to match.
            tag.push_back(c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
        // The language whose tag matches the most of the locale ("pt-br" before "pt").
        std::string best;
        std::size_t bestLength = 0;
        for (const LanguageInfo& info : Localization::Described()) {
            if (info.pseudo) {
                continue;
            }
            for (const std::string& t : info.locales) {
                // The tag must end where the locale ends or at a separator, so "ko" matches
                // "ko-kr.utf-8" but not "kok". On equal lengths the language described first
                // stays.
                const bool matches =
                    tag.compare(0, t.size(), t) == 0 && (tag.size() == t.size() || tag[t.size()] == '-' ||
                                                         tag[t.size()] == '.' || tag[t.size()] == '@');
                if (matches && t.size() > bestLength) {
                    best = info.code;
                    bestLength = t.size();
                }
            }
        }
        // The first locale that names a language decides: one the game lacks gives English.
        return best.empty() ? std::string(kDefault) : best;
    }
    return kDefault;
}

std::string LanguageChoice::Choose(const std::string& requested, const std::string& remembered,
                                   const std::function<std::vector<std::string>()>& systemLocales) {
    if (IsSupported(requested)) {
        return requested;
    }
    if (IsSupported(remembered)) {
        return remembered;
    }
    return FromLocales(systemLocales());
}

std::optional<std::string> LanguageChoice::ReadFile(const std::string& folder) {
    std::string text;
    try {
        text = WholeFile::Read((fs::path(folder) / kFileName).string(), kMaxFileBytes);
    } catch (const WholeFile::Error& e) {
        // A missing file is normal, for instance before any choice was kept, so only other
        // failures are logged.
        if (!e.missing()) {
            Log::Warning(std::string(e.what()) + "; the language chosen before is not known");
        }
        return std::nullopt;
    }
    std::string word;
    // Extraction skips white space, so the newline WriteFile adds does not become part of the
    // word.
    std::istringstream(text) >> word;
    return IsSupported(word) ? word : std::string();
}

bool LanguageChoice::WriteFile(const std::string& folder, const std::string& language) {
    const std::string file = (fs::path(folder) / kFileName).string();
    try {
        AtomicFileWriter::Write(file, language + "\n");
    } catch (const AtomicFileWriter::Error& e) {
        Log::Error("Cannot keep the chosen language in " + file + ": " + e.what());
        return false;
    }
    return true;
}

}  // namespace fry
