#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/Sprite.h"

namespace fry {

// The textures of the game's pictures for one SDL renderer. A PNG is loaded once at its
// own size. An SVG is rasterised at the size it is drawn, rounded up to a size bucket
// (steps of a quarter octave), so a picture drawn at a steady size is sharp and a scale
// animation reuses a nearby raster instead of rasterising every frame.
class SpriteTextureCache {
public:
    // Textures unused for this many frames are freed.
    static constexpr std::uint64_t kKeepFrames = 600;
    static constexpr int kMaxTextureSide = 4096;
    static constexpr std::size_t kMaxRastersPerSprite = 3;

    explicit SpriteTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    SpriteTextureCache(const SpriteTextureCache&) = delete;
    SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;
    ~SpriteTextureCache();

    // A texture to draw the sprite over a destination of that size in renderer pixels, or
    // null when the sprite has no readable picture (the caller draws a plain box).
    SDL_Texture* Get(const Sprite& sprite, float width, float height, std::uint64_t frame);
    void Sweep(std::uint64_t frame);
    void Clear();
    std::size_t textureCount() const;

    // The bucket of a raster scale (1 = the picture's own size): ceil(4 * log2(scale)).
    static int BucketOf(float scale);
    static float ScaleOf(int bucket);

private:
    struct Raster {
        int bucket = 0;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUse = 0;
    };
    struct Entry {
        std::string file;
        bool vector = false;
        bool failed = false;
        Vec2 ownSize{};
        std::vector<Raster> rasters;
    };

    SDL_Texture* Rasterise(Entry& entry, int bucket);
    SDL_Texture* MakeTexture(SDL_Surface* surface);
    static void Release(Entry& entry);

    SDL_Renderer* renderer_;
    std::unordered_map<int, Entry> entries_;
};

}  // namespace fry
