#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <SDL_ttf.h>

namespace fry {

// The game's font file, and the fallback font whose letters stand in for those it lacks,
// each opened at every pixel size asked for. A file is read once and each size shares its
// bytes; the least recently asked sizes are closed beyond a limit, so a scale animation
// passing through many sizes does not keep them all.
class FontCache {
  public:
    static constexpr int kMaxPixelSize = 1024;
    static constexpr std::size_t kMaxOpenSizes = 32;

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
    // The font at that size in pixels (clamped to 1..kMaxPixelSize), or null.
    TTF_Font* Get(int pixelSize);
    // The fallback font at that size, or null when there is none.
    TTF_Font* GetFallback(int pixelSize);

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

    void Read(Face& face, bool needed);
    TTF_Font* Open(Face& face, int pixelSize);

    bool ttfReady_ = false;
    Face main_;
    Face fallback_;
    std::uint64_t uses_ = 0;
};

}  // namespace fry
