#pragma once

#include <string>
#include <vector>

namespace fry {

// Which language the page starts in: the one asked for in the page's address (?lang=ko),
// else the one the player last chose in the settings (kept beside the save, in the same
// file as the desktop game's), else the browser's: Korean when its first preferred language
// is Korean, English otherwise.
class WebLanguage {
  public:
    static constexpr const char* kFileName = "language";

    static std::string Choose(const std::string& requested, const std::string& dataPath);
    // Korean for a first language tag starting with "ko" ("ko", "ko-KR"), else English.
    static std::string FromBrowser(const std::vector<std::string>& languages);
    static std::string Remembered(const std::string& dataPath);
    // Keeps the choice for the next visit; false when the file cannot be written.
    static bool Remember(const std::string& dataPath, const std::string& language);
    static bool IsSupported(const std::string& language) { return language == "ko" || language == "en"; }
};

}  // namespace fry
