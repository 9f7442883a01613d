#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace fry {

// Which language the game starts in: the one asked for on the command line, else the one
// the player last chose in the settings (kept in the data folder, beside the save), else
// the system's: Korean when its preferred locale is Korean, English otherwise.
class GameLanguage {
  public:
    static constexpr const char* kFileName = "language";
    // The file holds one short word; anything far larger is not ours.
    static constexpr std::size_t kMaxFileBytes = 4096;

    static std::string Choose(const std::string& requested, const std::string& dataPath);
    // Korean for a first locale starting with "ko" ("ko", "ko_KR.UTF-8", "ko-KR"), else English.
    static std::string FromLocales(const std::vector<std::string>& locales);
    // SDL's preferred locales, else LC_ALL, LC_MESSAGES and LANG.
    static std::vector<std::string> SystemLocales();
    // The language chosen before, or "" when none was kept (or the file says something else).
    static std::string Remembered(const std::string& dataPath);
    // Keeps the choice for the next start; false (logged) when the file cannot be written.
    static bool Remember(const std::string& dataPath, const std::string& language);

    static bool IsSupported(const std::string& language);
};

}  // namespace fry
