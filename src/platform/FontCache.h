#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <SDL_ttf.h>

namespace fry {

// One TrueType font file opened at every pixel size asked for. The file is read once and
// each size shares its bytes; the least recently asked sizes are closed beyond a limit,
// so a scale animation passing through many sizes does not keep them all.
class FontCache {
  public:
    static constexpr int kMaxPixelSize = 1024;
    static constexpr std::size_t kMaxOpenSizes = 32;

    // An unreadable file leaves the cache empty: Get returns null and the failure is logged.
    explicit FontCache(std::string fontFile);
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    // The font file in the content folder that the game's texts use.
    static std::string DefaultFontFile();

    bool loaded() const { return !data_.empty(); }
    const std::string& file() const { return file_; }
    // The font at that size in pixels (clamped to 1..kMaxPixelSize), or null.
    TTF_Font* Get(int pixelSize);

  private:
    struct Slot {
        TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };

    std::string file_;
    bool ttfReady_ = false;
    std::vector<unsigned char> data_;
    std::map<int, Slot> fonts_;
    std::uint64_t uses_ = 0;
};

}  // namespace fry
