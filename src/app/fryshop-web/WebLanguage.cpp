/*
 * Picks the page's start language and keeps the player's choice as a plain word, "ko" or "en".
 * Choose tries its sources in order and stops at the first usable one, so the browser is asked
 * only when neither the request nor the file gives a supported word. Remembered reads back what
 * Remember wrote, and a strange word in the file counts as none.
 */
#include "WebLanguage.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/WholeFile.h"
#include "platform/web/Page.h"

namespace fry {
namespace fs = std::filesystem;

std::string WebLanguage::Choose(const std::string& requested, const std::string& dataPath) {
    if (IsSupported(requested)) {
        return requested;
    }
    if (const std::string remembered = Remembered(dataPath); !remembered.empty()) {
        return remembered;
    }
    char* list = fry_page_languages();
    std::vector<std::string> languages;
    std::stringstream in(list != nullptr ? list : "");
    // The list is a malloc'd buffer owned here; the stream already holds a copy, so it can go
    // before the tags are split.
    std::free(list);
    for (std::string tag; std::getline(in, tag, ',');) {
        languages.push_back(tag);
    }
    return FromBrowser(languages);
}

std::string WebLanguage::FromBrowser(const std::vector<std::string>& languages) {
    for (const std::string& tag : languages) {
        if (tag.empty()) {
            continue;
        }
        // The language part must end after two letters: "ko-KR" and "KO_kr" give Korean, while
        // "kok-IN" is another language and gives "en".
        const bool korean = tag.size() >= 2 && (tag[0] == 'k' || tag[0] == 'K') &&
                            (tag[1] == 'o' || tag[1] == 'O') &&
                            (tag.size() == 2 || tag[2] == '-' || tag[2] == '_');
        return korean ? "ko" : "en";
    }
    return "en";
}

std::string WebLanguage::Remembered(const std::string& dataPath) {
    std::string text;
    try {
        // One short word; the cap keeps anything else in its place from being read whole.
        text = WholeFile::Read((fs::path(dataPath) / kFileName).string(), 4096);
    } catch (const WholeFile::Error&) {
        return {};
    }
    std::istringstream in(text);
    std::string word;
    if (!(in >> word) || !IsSupported(word)) {
        return {};
    }
    return word;
}

bool WebLanguage::Remember(const std::string& dataPath, const std::string& language) {
    if (!IsSupported(language) || Remembered(dataPath) == language) {
        return true;
    }
    const fs::path file = fs::path(dataPath) / kFileName;
    std::ofstream out(file, std::ios::trunc);
    out << language << '\n';
    // Closed before the test, because a buffered write may fail only when it is flushed.
    out.close();
    if (!out) {
        Log::Error("Cannot keep the chosen language in " + file.string());
        return false;
    }
    return true;
}

}  // namespace fry
