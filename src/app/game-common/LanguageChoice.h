#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fry {

// The game's languages (those described in the content, Localization) and how a start picks
// one, the same on the desktop and in the browser: the one asked for (the command line, the
// page's address), else the one the player chose before, else the system's (the desktop's
// locales, the browser's preferred languages): the language whose locale tags match the first
// of them, English when the game has none for it. It also reads
// and writes a choice kept as one word in a file of its own beside the save, where the
// browser keeps it and where earlier desktop versions kept it.
class LanguageChoice {
  public:
    static constexpr const char* kFileName = "language";
    // The file holds one short word; anything far larger is not ours.
    static constexpr std::size_t kMaxFileBytes = 4096;

    // The language a start falls back to.
    static constexpr const char* kDefault = "en";

    // Whether the content describes that language (a pseudo-language too).
    static bool IsSupported(const std::string& language);
    // The language of the first locale or language tag ("ko", "ko_KR.UTF-8", "ko-KR" give
    // Korean), matched against the locale tags of the languages offered to players, the
    // longest tag first; English when none matches. "C" and "POSIX" say nothing and are passed
    // over.
    static std::string FromLocales(const std::vector<std::string>& locales);
    // The requested language if it is one of the game's, else the remembered one if it is,
    // else the one the system's locales (asked for only then) give.
    static std::string Choose(const std::string& requested, const std::string& remembered,
                              const std::function<std::vector<std::string>()>& systemLocales);

    // The word kept in the folder's language file: nothing when there is no file or it
    // cannot be read (logged unless it is just missing), "" when it holds no language of
    // the game's.
    static std::optional<std::string> ReadFile(const std::string& folder);
    // Keeps the choice in the folder's language file, whole or not at all; false (logged)
    // when it cannot be written.
    static bool WriteFile(const std::string& folder, const std::string& language);
};

}  // namespace fry
