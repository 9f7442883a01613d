#pragma once

#include <string>
#include <vector>

#include "app/game-common/LanguageChoice.h"

namespace fry {

class SettingsStore;

// Which language the desktop game starts in (as LanguageChoice picks it): the one asked for
// on the command line, else the one the player last chose in the settings (kept in the
// settings store), else the system's locales.
class GameLanguage {
  public:
    // Where earlier versions kept the choice: a file of this name beside the save.
    static constexpr const char* kOldFileName = LanguageChoice::kFileName;

    static std::string Choose(const std::string& requested, const SettingsStore& settings);
    // SDL's preferred locales, else LC_ALL, LC_MESSAGES and LANG.
    static std::vector<std::string> SystemLocales();
    // The language chosen before, or "" when none was kept (or the store says something else).
    static std::string Remembered(const SettingsStore& settings);
    // Moves a choice kept beside the save by an earlier version into the settings store: read
    // once, written to the store, then removed (kept when the store cannot be written).
    static void MoveOldChoice(const std::string& dataPath, SettingsStore& settings);
};

}  // namespace fry
