#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/Sprite.h"

namespace fry {

// The textures of the game's pictures for one SDL renderer.
// A picture is rasterised at exactly the size it is drawn, in pixels, when it is first
// drawn and when it has been drawn at a new size three frames running: it is then copied
// without scaling, which is sharp and, on the software renderer, several times faster
// than a scaled copy. While its size keeps changing (a scale animation) it is drawn scaled
// from a raster at a size bucket (steps of a quarter octave, SVG only), so an animation
// reuses a few rasters instead of making one a frame. Rasters without any transparent
// pixel are flagged, so they can be copied unblended.
class SpriteTextureCache {
  public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool exact = false;   // made at exactly the size asked for
        bool opaque = false;  // every pixel fully opaque
    };

    // Textures unused for this many frames are freed.
    static constexpr std::uint64_t kKeepFrames = 600;
    static constexpr int kMaxTextureSide = 4096;
    // Rasters kept per picture: many small ones (speech bubbles of a dozen widths on the
    // street at once), few large ones (the full-screen sky), within a budget of pixels.
    static constexpr std::size_t kMaxRastersPerSprite = 32;
    static constexpr std::int64_t kMaxPixelsPerSprite = 4 * 1024 * 1024;
    // Frames in a row at one size before a raster of exactly that size is made.
    static constexpr std::uint64_t kSteadyFrames = 3;

    explicit SpriteTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    SpriteTextureCache(const SpriteTextureCache&) = delete;
    SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;
    ~SpriteTextureCache();

    // A texture to draw the sprite over a destination of that size in renderer pixels; no
    // texture when the sprite has no readable picture (the caller draws a plain box).
    Texture Get(const Sprite& sprite, float width, float height, std::uint64_t frame);
    void Sweep(std::uint64_t frame);
    void Clear();
    std::size_t textureCount() const;
    // Rasters made so far (a measure of the work scale animations cost).
    std::uint64_t rasterisations() const { return rasterisations_; }

    // The picture in a file (SVG, or PNG) as an ARGB surface of that size, for the caller to
    // free; null, with SDL's error set, when it cannot be read.
    static SDL_Surface* LoadPicture(const std::string& file, int width, int height);
    // The same for a picture's bytes: SVG when `vector`, else PNG (nothing else is read).
    static SDL_Surface* DecodePicture(const std::string& bytes, bool vector, int width, int height);

    // The bucket of a raster scale (1 = the picture's own size): ceil(4 * log2(scale)).
    static int BucketOf(float scale);
    static float ScaleOf(int bucket);

  private:
    struct Raster {
        Texture texture;
        int bucket = 0;
        std::uint64_t lastUse = 0;
    };
    // A size the picture was asked for, and since when without a break.
    struct Wanted {
        int width = 0;
        int height = 0;
        std::uint64_t since = 0;
        std::uint64_t last = 0;
    };
    struct Entry {
        std::string file;
        bool vector = false;
        bool failed = false;
        Vec2 ownSize{};
        std::vector<Raster> rasters;
        std::vector<Wanted> wanted;
    };

    // A PNG in motion is scaled from its own size; an SVG from a raster at a size bucket.
    Raster* OwnSize(Entry& entry);
    Raster* Scalable(Entry& entry, float width, float height);
    bool Steady(Entry& entry, int width, int height, std::uint64_t frame);
    Raster* Rasterise(Entry& entry, int width, int height, bool exact, int bucket);
    static void Release(Entry& entry);

    SDL_Renderer* renderer_;
    std::unordered_map<int, Entry> entries_;
    std::uint64_t rasterisations_ = 0;
};

}  // namespace fry
