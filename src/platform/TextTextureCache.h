#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include <SDL.h>

namespace fry {

class FontCache;

// Rendered texts for one SDL renderer, in their colour: the software renderer copies a
// picture several times faster than it tints one, and a text rarely changes colour. A text
// is rendered again only when its words, size, wrap width, alignment or colour change, or the
// font the language sets its texts in; textures unused for a while are freed.
class TextTextureCache {
  public:
    enum class Align { Left, Center, Right };
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    static constexpr std::uint64_t kKeepFrames = 120;
    static constexpr std::size_t kMaxEntries = 1024;

    TextTextureCache(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;
    ~TextTextureCache();

    // The text at that size in pixels, in the colour `rgb` (0xRRGGBB). wrapWidth > 0 breaks
    // lines at words to fit it; 0 keeps one line, broken only at line breaks. Align places
    // the lines of a multi-line text. A null texture when there is nothing to draw or no font.
    Texture Get(std::string_view utf8, int pixelSize, int wrapWidth, Align align, std::uint32_t rgb,
                std::uint64_t frame);
    void Sweep(std::uint64_t frame);
    void Clear();
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        Texture texture;
        std::uint64_t lastUse = 0;
    };

    Texture Render(std::string_view utf8, int pixelSize, int wrapWidth, Align align, std::uint32_t rgb);

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::unordered_map<std::string, Entry> entries_;
    std::string key_;
    std::uint64_t generation_ = 0;
};

}  // namespace fry
