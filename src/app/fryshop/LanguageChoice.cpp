/*
 * Settles on "ko" or "en" through a chain of fallbacks and keeps a choice as one word in a file.
 * Each candidate has to pass IsSupported, so an empty or unknown word counts as no choice and the
 * next source is tried. Read and write errors of the file are logged and turned into a return
 * value instead of reaching the caller.
 */
#include "LanguageChoice.h"

#include <filesystem>
#include <sstream>

#include "engine/Log.h"
#include "engine/WholeFile.h"
#include "state/AtomicFileWriter.h"

namespace fry {
namespace fs = std::filesystem;

bool LanguageChoice::IsSupported(const std::string& language) {
    return language == "ko" || language == "en";
}

std::string LanguageChoice::FromLocales(const std::vector<std::string>& locales) {
    for (const std::string& locale : locales) {
        if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) {
            continue;
        }
        // The third character must end the language code: "ko" and "ko-KR" match, "kok" does not.
        // The size is tested first so that locale[2] is never read from a two-letter string.
        const bool korean = locale.size() >= 2 && (locale[0] == 'k' || locale[0] == 'K') &&
                            (locale[1] == 'o' || locale[1] == 'O') &&
                            (locale.size() == 2 || locale[2] == '_' || locale[2] == '-' || locale[2] == '.');
        // The first locale that says something decides: "C", "en_US", "ko_KR" gives "en".
        return korean ? "ko" : "en";
    }
    return "en";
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
        if (!e.missing()) {
            Log::Warning(std::string(e.what()) + "; the language chosen before is not known");
        }
        return std::nullopt;
    }
    std::string word;
    // Extraction skips leading white space and stops before the newline WriteFile adds; an empty
    // file leaves the word empty.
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
