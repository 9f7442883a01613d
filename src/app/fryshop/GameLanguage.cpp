#include "GameLanguage.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/WholeFile.h"

namespace fry {
namespace fs = std::filesystem;

std::string GameLanguage::Choose(const std::string& requested, const std::string& dataPath) {
    if (IsSupported(requested)) {
        return requested;
    }
    const std::string remembered = Remembered(dataPath);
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

std::string GameLanguage::Remembered(const std::string& dataPath) {
    const fs::path file = fs::path(dataPath) / kFileName;
    std::string text;
    try {
        text = WholeFile::Read(file.string(), kMaxFileBytes);
    } catch (const WholeFile::Error& e) {
        if (!e.missing()) {
            Log::Warning(std::string(e.what()) + "; using the system's language");
        }
        return {};
    }
    std::istringstream in(text);
    std::string word;
    if (!(in >> word)) {
        return {};
    }
    if (!IsSupported(word)) {
        Log::Warning("The remembered language '" + word + "' is not one of the game's; using the system's");
        return {};
    }
    return word;
}

bool GameLanguage::Remember(const std::string& dataPath, const std::string& language) {
    if (!IsSupported(language) || Remembered(dataPath) == language) {
        return true;
    }
    const fs::path file = fs::path(dataPath) / kFileName;
    std::ofstream out(file, std::ios::trunc);
    out << language << '\n';
    out.close();
    if (!out) {
        Log::Error("Cannot keep the chosen language in " + file.string());
        return false;
    }
    return true;
}

bool GameLanguage::IsSupported(const std::string& language) {
    return language == "ko" || language == "en";
}

}  // namespace fry
