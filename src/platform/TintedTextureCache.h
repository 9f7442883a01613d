#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include <SDL.h>

namespace fry {

// Tinted copies of small pictures for one SDL renderer. The software renderer multiplies a
// colour into a picture several times slower than it copies one, so a picture drawn in the
// same tint frame after frame (a customer's hair, a greyed button, the oil) is tinted once
// into a texture of its own and then copied as it is. Copies unused for a while are freed.
class TintedTextureCache {
  public:
    struct Key {
        int sprite;
        int width;
        int height;
        Uint32 rgb;
        bool operator<(const Key& o) const {
            return std::tie(sprite, width, height, rgb) < std::tie(o.sprite, o.width, o.height, o.rgb);
        }
    };

    static constexpr std::uint64_t kKeepFrames = 120;
    static constexpr std::size_t kMaxEntries = 256;
    // Larger pictures are tinted as they are drawn. The street and the shop at night are
    // tinted whole, a few times an evening.
    static constexpr int kMaxPixels = 1024 * 1024;

    explicit TintedTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    TintedTextureCache(const TintedTextureCache&) = delete;
    TintedTextureCache& operator=(const TintedTextureCache&) = delete;
    ~TintedTextureCache();

    // The picture `source` (the raster of sprite `key.sprite` at `key.width` x
    // `key.height`) in the tint `key.rgb` (0xRRGGBB), or null when it cannot be made.
    SDL_Texture* Get(const Key& key, SDL_Texture* source, std::uint64_t frame);
    void Sweep(std::uint64_t frame);
    void Clear();
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUse = 0;
    };

    SDL_Texture* Make(const Key& key, SDL_Texture* source);

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
};

}  // namespace fry
