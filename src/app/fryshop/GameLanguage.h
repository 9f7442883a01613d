#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace fry {

class SettingsStore;

// Which language the game starts in: the one asked for on the command line, else the one
// the player last chose in the settings (kept in the settings store), else the system's:
// Korean when its preferred locale is Korean, English otherwise.
class GameLanguage {
  public:
    // Where earlier versions kept the choice: a file of this name beside the save.
    static constexpr const char* kOldFileName = "language";
    // The old file holds one short word; anything far larger is not ours.
    static constexpr std::size_t kMaxOldFileBytes = 4096;

    static std::string Choose(const std::string& requested, const SettingsStore& settings);
    // Korean for a first locale starting with "ko" ("ko", "ko_KR.UTF-8", "ko-KR"), else English.
    static std::string FromLocales(const std::vector<std::string>& locales);
    // SDL's preferred locales, else LC_ALL, LC_MESSAGES and LANG.
    static std::vector<std::string> SystemLocales();
    // The language chosen before, or "" when none was kept (or the store says something else).
    static std::string Remembered(const SettingsStore& settings);
    // Moves a choice kept beside the save by an earlier version into the settings store: read
    // once, written to the store, then removed (kept when the store cannot be written).
    static void MoveOldChoice(const std::string& dataPath, SettingsStore& settings);

    static bool IsSupported(const std::string& language);
};

}  // namespace fry
