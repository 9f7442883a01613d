#include "GameLanguage.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/Log.h"
#include "engine/WholeFile.h"
#include "platform/SettingsStore.h"

namespace fry {
namespace fs = std::filesystem;

std::string GameLanguage::Choose(const std::string& requested, const SettingsStore& settings) {
    if (IsSupported(requested)) {
        return requested;
    }
    const std::string remembered = Remembered(settings);
    return remembered.empty() ? FromLocales(SystemLocales()) : remembered;
}

std::string GameLanguage::FromLocales(const std::vector<std::string>& locales) {
    for (const std::string& locale : locales) {
        // "C" and "POSIX" say nothing about the player's language.
        if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) {
            continue;
        }
        const bool korean = locale.size() >= 2 && (locale[0] == 'k' || locale[0] == 'K') &&
                            (locale[1] == 'o' || locale[1] == 'O') &&
                            (locale.size() == 2 || locale[2] == '_' || locale[2] == '-' || locale[2] == '.');
        return korean ? "ko" : "en";
    }
    return "en";
}

std::vector<std::string> GameLanguage::SystemLocales() {
    std::vector<std::string> locales;
    if (SDL_Locale* list = SDL_GetPreferredLocales(); list != nullptr) {
        for (const SDL_Locale* l = list; l->language != nullptr; ++l) {
            locales.emplace_back(l->language);
        }
        SDL_free(list);
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* v = std::getenv(name); v != nullptr && *v != '\0') {
            locales.emplace_back(v);
        }
    }
    return locales;
}

std::string GameLanguage::Remembered(const SettingsStore& settings) {
    const std::string& word = settings.language();
    if (word.empty() || IsSupported(word)) {
        return word;
    }
    Log::Warning("The remembered language '" + word + "' is not one of the game's; using the system's");
    return {};
}

void GameLanguage::MoveOldChoice(const std::string& dataPath, SettingsStore& settings) {
    const fs::path old = fs::path(dataPath) / kOldFileName;
    std::string text;
    try {
        text = WholeFile::Read(old.string(), kMaxOldFileBytes);
    } catch (const WholeFile::Error& e) {
        if (!e.missing()) {
            Log::Warning(std::string(e.what()) + "; the language chosen before is not known");
        }
        return;
    }
    std::string word;
    std::istringstream(text) >> word;
    if (settings.language().empty() && IsSupported(word)) {
        settings.SetLanguage(word);
    }
    if (settings.Save()) {
        std::error_code ec;
        fs::remove(old, ec);
        Log::Info("The language chosen before now lives in " + settings.file());
    }
}

bool GameLanguage::IsSupported(const std::string& language) {
    return language == "ko" || language == "en";
}

}  // namespace fry
