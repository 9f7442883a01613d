#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include <SDL_ttf.h>

namespace fry {

// The game's font file, the fallback font whose letters stand in for those it lacks, and the
// font each language leads with (LanguageInfo::font: a file beside the game's font), each
// opened at every pixel size asked for. A file is read once and each size shares its bytes;
// the least recently asked sizes are closed beyond a limit, so a scale animation passing
// through many sizes does not keep them all.
class FontCache {
  public:
    static constexpr int kMaxPixelSize = 1024;
    static constexpr std::size_t kMaxOpenSizes = 32;
    // The current language's font, the game's font and the fallback.
    static constexpr std::size_t kMaxFaces = 3;

    // An unreadable file leaves the cache empty: Get returns null and the failure is logged;
    // without a readable fallback, letters the font lacks show as its blank box.
    explicit FontCache(std::string fontFile, std::string fallbackFile = DefaultFallbackFile());
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    // The font file in the content folder that the game's texts use.
    static std::string DefaultFontFile();
    // The fallback font in the content folder (Noto Sans: Latin with accents, Greek,
    // Cyrillic, Vietnamese).
    static std::string DefaultFallbackFile();

    bool loaded() const { return !main_.data.empty(); }
    const std::string& file() const { return main_.file; }
    // The fonts a letter of the current language is looked for in, at that size in pixels
    // (clamped to 1..kMaxPixelSize), in order: the language's own font where it names another
    // than the game's, the game's font, the fallback. Fonts that cannot be read are left out
    // (none: no text can be drawn). Valid until the next call.
    std::span<TTF_Font* const> Faces(int pixelSize);
    // Changes whenever the current language's font does: texts drawn before in another font
    // are to be drawn again.
    std::uint64_t generation() const { return generation_; }

  private:
    struct Slot {
        TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };
    struct Face {
        std::string file;
        std::vector<unsigned char> data;
        std::map<int, Slot> fonts;
    };

    void Read(Face& face, const std::string& without);
    TTF_Font* Open(Face& face, int pixelSize);
    // Follows the current language: its font becomes the lead.
    Face& Lead();

    bool ttfReady_ = false;
    Face main_;
    Face fallback_;
    // The languages' own fonts, by file (each read once).
    std::map<std::string, Face> languageFaces_;
    Face* lead_ = nullptr;
    std::string leadLanguage_;
    std::uint64_t generation_ = 0;
    std::array<TTF_Font*, kMaxFaces> faces_{};
    std::uint64_t uses_ = 0;
};

}  // namespace fry
