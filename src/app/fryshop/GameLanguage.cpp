/*
 * Finds the desktop's start language and carries an older choice file into the settings store.
 * Choose settles a supported request itself and leaves the rest to LanguageChoice, giving it
 * Remembered's word and SystemLocales. MoveOldChoice has to run before Choose, as in
 * GameApp::Start, for a moved choice to count in the same run.
 */
#include "GameLanguage.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"
#include "platform/SettingsStore.h"

namespace fry {
namespace fs = std::filesystem;

std::string GameLanguage::Choose(const std::string& requested, const SettingsStore& settings) {
    // The store is read (and a strange word in it logged) only when nothing else was asked for.
    if (LanguageChoice::IsSupported(requested)) {
        return requested;
    }
    return LanguageChoice::Choose({}, Remembered(settings), SystemLocales);
}

std::vector<std::string> GameLanguage::SystemLocales() {
    std::vector<std::string> locales;
    if (SDL_Locale* list = SDL_GetPreferredLocales(); list != nullptr) {
        // SDL ends the array with an entry whose language is null; the whole list is one
        // allocation, released by a single SDL_free.
        for (const SDL_Locale* l = list; l->language != nullptr; ++l) {
            locales.emplace_back(l->language);
        }
        SDL_free(list);
    }
    // These follow SDL's locales in the list, and may carry more than the language, as
    // "ko_KR.UTF-8" does.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* v = std::getenv(name); v != nullptr && *v != '\0') {
            locales.emplace_back(v);
        }
    }
    return locales;
}

std::string GameLanguage::Remembered(const SettingsStore& settings) {
    const std::string& word = settings.language();
    if (word.empty() || LanguageChoice::IsSupported(word)) {
        return word;
    }
    Log::Warning("The remembered language '" + word + "' is not one of the game's; using the system's");
    return {};
}

void GameLanguage::MoveOldChoice(const std::string& dataPath, SettingsStore& settings) {
    const std::optional<std::string> word = LanguageChoice::ReadFile(dataPath);
    if (!word) {
        return;
    }
    // A language already in the store wins over the old file, which is still removed once the
    // store is saved.
    if (settings.language().empty() && !word->empty()) {
        settings.SetLanguage(*word);
    }
    if (settings.Save()) {
        std::error_code ec;
        fs::remove(fs::path(dataPath) / kOldFileName, ec);
        Log::Info("The language chosen before now lives in " + settings.file());
    }
}

}  // namespace fry
