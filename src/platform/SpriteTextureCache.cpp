/*
 * Hands out an SDL texture of a sprite's picture at, or near, the size it is drawn at, and keeps
 * several rasters per sprite so that most frames need no decoding. Get prefers a raster of the
 * exact size, made for a sprite's first size and for sizes that have held still; meanwhile it
 * falls back on a shared, scalable raster for an SVG or on the picture's own size for a PNG.
 * Rasterise loads the file and evicts the least recently used rasters, going by the frame numbers
 * Get stamps, and Sweep drops by the same stamps what has gone unused. A returned texture still
 * belongs to the cache and can be destroyed by a later Get of that sprite, by Sweep or by Clear.
 */
#include "platform/SpriteTextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/WholeFile.h"

namespace fry {
namespace {
// The length is compared first, since the subtraction would wrap around for a text shorter than
// the suffix.
bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Whether the text is an SVG document whose root element gives its size (width and
// height, or a viewBox). SDL_image cannot draw one without, and leaks what it parsed.
bool SvgWithSize(const std::string& text) {
    const std::size_t open = text.find("<svg");
    if (open == std::string::npos) {
        return false;
    }
    // Looks at the root tag alone, so a width on some inner element does not count. Without a
    // closing bracket the rest of the text is searched.
    const std::size_t close = text.find('>', open);
    const std::string_view tag =
        std::string_view(text).substr(open, close == std::string::npos ? std::string::npos : close - open);
    auto has = [&](std::string_view attribute) {
        for (std::size_t at = tag.find(attribute); at != std::string_view::npos;
             at = tag.find(attribute, at + 1)) {
            // There is a character before the match, as the tag begins with "<svg". Requiring
            // white space there keeps "stroke-width=" from passing for "width=".
            const char before = tag[at - 1];
            if (before == ' ' || before == '\t' || before == '\n' || before == '\r') {
                return true;
            }
        }
        return false;
    };
    return (has("width=") && has("height=")) || has("viewBox=");
}

bool FullyOpaque(SDL_Surface* s) {
    // No alpha mask means opaque. Alpha in a pixel that is not 4 bytes wide is reported as not
    // opaque without looking, which costs no more than the faster drawing.
    if (s->format->BytesPerPixel != 4 || s->format->Amask == 0) {
        return s->format->Amask == 0;
    }
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) {
        return false;
    }
    bool opaque = true;
    const Uint32 amask = s->format->Amask;
    for (int y = 0; y < s->h && opaque; ++y) {
        // The pitch is in bytes and may be larger than the row's pixels, so the step to a row is
        // made on bytes before the cast.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] & amask) != amask) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(s)) {
        SDL_UnlockSurface(s);
    }
    return opaque;
}
}  // namespace

// The textures belong to the renderer, and SDL destroys them along with it, so the cache has to go
// first.
SpriteTextureCache::~SpriteTextureCache() {
    Clear();
}

// Four buckets for each doubling, rounded up so the raster is not smaller than needed: scale 1 is
// bucket 0, 2 is bucket 4, and 1.5 gives 2.34, so bucket 3, a scale of 1.68. The small subtraction
// keeps a rounding error just above a whole number from costing a bucket. Zero, negative and NaN
// scales get the lowest.
int SpriteTextureCache::BucketOf(float scale) {
    if (!(scale > 0.0f)) {
        return -64;
    }
    return std::clamp(static_cast<int>(std::ceil(4.0f * std::log2(scale) - 1e-4f)), -64, 64);
}

float SpriteTextureCache::ScaleOf(int bucket) {
    return std::exp2(static_cast<float>(bucket) / 4.0f);
}

SpriteTextureCache::Texture SpriteTextureCache::Get(const Sprite& sprite, float width, float height,
                                                    std::uint64_t frame) {
    // Written as negated comparisons so that a NaN size is turned away as well.
    if (!sprite || !(width > 0.0f) || !(height > 0.0f)) {
        return {};
    }
    std::string file;
    try {
        file = Resources::SpriteFile(sprite.id());
    } catch (const std::out_of_range&) {
        return {};  // a sprite of a content folder that has since been replaced
    }
    if (file.empty()) {
        return {};
    }
    Entry& entry = entries_[sprite.id()];
    // The same id can come to mean another file. Its textures are then released and the entry
    // starts over, which also clears a failure of the old file.
    if (entry.file != file) {
        Release(entry);
        entry = Entry{};
        entry.file = file;
        entry.vector = EndsWith(file, ".svg") || EndsWith(file, ".SVG");
        entry.ownSize = sprite.pixelSize();
    }
    if (entry.failed) {
        return {};
    }
    // The cap keeps the rounded value inside an int. A size under half a pixel rounds to 0 and so
    // has no exact raster.
    const int w = static_cast<int>(std::lround(std::min(width, 1e6f)));
    const int h = static_cast<int>(std::lround(std::min(height, 1e6f)));
    const bool exactPossible = w >= 1 && h >= 1 && w <= kMaxTextureSide && h <= kMaxTextureSide;
    Raster* use = nullptr;
    if (exactPossible) {
        for (Raster& r : entry.rasters) {
            if (r.texture.exact && r.texture.width == w && r.texture.height == h) {
                use = &r;
                break;
            }
        }
        // A picture's first size is most likely the one it keeps (the interface mostly
        // stands still), so its first raster is exact; later new sizes wait to settle.
        const bool first = entry.rasters.empty();
        // Steady stands first so that it notes the size even when this is the first raster;
        // swapped, the first request would go uncounted.
        if (use == nullptr && (Steady(entry, w, h, frame) || first)) {
            use = Rasterise(entry, w, h, true, 0);
            if (entry.failed) {
                return {};
            }
        }
    }
    if (use == nullptr) {
        use = entry.vector ? Scalable(entry, width, height) : OwnSize(entry);
    }
    if (use == nullptr) {
        return {};
    }
    // Eviction and Sweep go by this stamp, so it is set for a new raster as well as for one found.
    use->lastUse = frame;
    return use->texture;
}

SpriteTextureCache::Raster* SpriteTextureCache::OwnSize(Entry& entry) {
    for (Raster& r : entry.rasters) {
        if (!r.texture.exact) {
            return &r;
        }
    }
    // Width and height of 0 ask for the picture unstretched. One such raster then serves all sizes
    // that have no exact one.
    return Rasterise(entry, 0, 0, false, 0);
}

SpriteTextureCache::Raster* SpriteTextureCache::Scalable(Entry& entry, float width, float height) {
    const float ownW = std::max(entry.ownSize.x, 1.0f);
    const float ownH = std::max(entry.ownSize.y, 1.0f);
    // The larger of the two ratios decides, so neither side has to be drawn enlarged. The lower
    // bound of 1 above keeps an unknown size from dividing by zero.
    const int need = BucketOf(std::max(width / ownW, height / ownH));
    Raster* best = nullptr;
    bool growing = false;
    for (Raster& r : entry.rasters) {
        if (r.texture.exact) {
            continue;
        }
        // Takes the smallest raster that is big enough, up to four buckets or twice the needed
        // scale; a larger one would waste memory and look rough when shrunk.
        if (r.bucket >= need && r.bucket <= need + 4 && (best == nullptr || r.bucket < best->bucket)) {
            best = &r;
        }
        growing = growing || (r.bucket < need && r.bucket >= need - 4);
    }
    if (best != nullptr) {
        return best;
    }
    // Growing just past a raster (a scale-in animation): leave headroom so the next frames
    // of the animation fit the same raster.
    const int bucket = growing ? need + 2 : need;
    float scale = ScaleOf(bucket);
    const float longest = std::max(ownW, ownH) * scale;
    // The scale is cut to the largest side allowed, but the raster keeps the bucket that was asked
    // for. Otherwise the search above would miss it and it would be made again each frame.
    if (longest > static_cast<float>(kMaxTextureSide)) {
        scale *= static_cast<float>(kMaxTextureSide) / longest;
    }
    return Rasterise(entry, std::max(1, static_cast<int>(std::ceil(ownW * scale))),
                     std::max(1, static_cast<int>(std::ceil(ownH * scale))), false, bucket);
}

// Whether this size has been asked for in kSteadyFrames frames running. With a value of 3,
// requests in frames 10, 11 and 12 are steady at 12. Asking twice in one frame changes nothing.
bool SpriteTextureCache::Steady(Entry& entry, int width, int height, std::uint64_t frame) {
    for (Wanted& want : entry.wanted) {
        if (want.width == width && want.height == height) {
            if (want.last + 1 < frame) {
                want.since = frame;  // asked again after a break: count afresh
            }
            want.last = frame;
            return want.since + kSteadyFrames <= frame + 1;
        }
    }
    // A size that changes every frame would fill the list, so the one asked for longest ago makes
    // room.
    if (entry.wanted.size() >= kMaxRastersPerSprite * 2) {
        entry.wanted.erase(
            std::min_element(entry.wanted.begin(), entry.wanted.end(),
                             [](const Wanted& a, const Wanted& b) { return a.last < b.last; }));
    }
    entry.wanted.push_back({width, height, frame, frame});
    return false;
}

// The caller owns the surface. Failures leave their reason in SDL's error text, which Rasterise
// logs, whether they came from the file or from decoding.
SDL_Surface* SpriteTextureCache::LoadPicture(const std::string& file, int width, int height) {
    const bool vector = EndsWith(file, ".svg") || EndsWith(file, ".SVG");
    std::string bytes;
    try {
        bytes = WholeFile::Read(file);
    } catch (const WholeFile::Error& e) {
        SDL_SetError("%s", e.what());
        return nullptr;
    }
    return DecodePicture(bytes, vector, width, height);
}

SDL_Surface* SpriteTextureCache::DecodePicture(const std::string& bytes, bool vector, int width, int height) {
    if (vector && !SvgWithSize(bytes)) {
        SDL_SetError("not an SVG picture with a width and height or a viewBox");
        return nullptr;
    }
    SDL_Surface* surface = nullptr;
    // Reads the bytes in place without a copy, so the stream is closed below while the string is
    // still there.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw != nullptr) {
        // Rasterised at the largest size that fits (the SVG keeps its proportions).
        // Only the two formats the game ships: the image library would also guess at a dozen
        // others, some of whose readers trust the sizes a file claims.
        if (vector) {
            surface = IMG_LoadSizedSVG_RW(rw, width, height);
        } else if (IMG_isPNG(rw) != 0) {
            surface = IMG_LoadPNG_RW(rw);
        } else {
            SDL_SetError("not a PNG picture");
        }
        SDL_RWclose(rw);
    }
    if (surface == nullptr || surface->w < 1 || surface->h < 1) {
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
        return nullptr;
    }
    // One known 32-bit format for all pictures: the stretch below needs source and target alike,
    // and FullyOpaque reads whole 4-byte pixels.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (argb == nullptr || width <= 0 || height <= 0 || (argb->w == width && argb->h == height)) {
        return argb;
    }
    // Stretched once here so that every frame copies it unscaled.
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (sized != nullptr && SDL_SoftStretchLinear(argb, nullptr, sized, nullptr) != 0) {
        SDL_FreeSurface(sized);
        sized = nullptr;
    }
    // The unstretched copy is freed whether or not the stretch worked; after a failure the result
    // is null.
    SDL_FreeSurface(argb);
    return sized;
}

SpriteTextureCache::Raster* SpriteTextureCache::Rasterise(Entry& entry, int width, int height, bool exact,
                                                          int bucket) {
    ++rasterisations_;
    SDL_Surface* surface = LoadPicture(entry.file, width, height);
    const bool opaque = surface != nullptr && FullyOpaque(surface);
    if (opaque) {
        // Without an alpha channel the software renderer fades a picture (a sky layer) with
        // its fast constant-alpha blend instead of the per-pixel one, many times faster.
        if (SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0)) {
            SDL_FreeSurface(surface);
            surface = rgb;
        }
    }
    SDL_Texture* texture = surface != nullptr ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (texture == nullptr) {
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
        // Logged once: the picture is drawn as a box from now on.
        Log::Error("Cannot load the picture " + entry.file + ": " + SDL_GetError());
        // Set together with the release, so rasters made earlier go as well and Get returns
        // nothing for this file until the entry is dropped or gets another file.
        entry.failed = true;
        Release(entry);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    Raster raster;
    raster.texture = {texture, surface->w, surface->h, exact, opaque};
    raster.bucket = bucket;
    SDL_FreeSurface(surface);
    const auto pixels = [](const Raster& r) {
        return static_cast<std::int64_t>(r.texture.width) * static_cast<std::int64_t>(r.texture.height);
    };
    // The new raster counts from the start but is not in the list yet, so it cannot be evicted
    // itself. If it alone is over the pixel limit, the list empties, the loop ends and it is kept
    // anyway.
    std::int64_t kept = pixels(raster);
    for (const Raster& r : entry.rasters) {
        kept += pixels(r);
    }
    while (!entry.rasters.empty() &&
           (entry.rasters.size() >= kMaxRastersPerSprite || kept > kMaxPixelsPerSprite)) {
        auto oldest =
            std::min_element(entry.rasters.begin(), entry.rasters.end(),
                             [](const Raster& a, const Raster& b) { return a.lastUse < b.lastUse; });
        kept -= pixels(*oldest);
        SDL_DestroyTexture(oldest->texture.texture);
        entry.rasters.erase(oldest);
    }
    entry.rasters.push_back(raster);
    return &entry.rasters.back();
}

void SpriteTextureCache::Release(Entry& entry) {
    for (Raster& r : entry.rasters) {
        SDL_DestroyTexture(r.texture.texture);
    }
    entry.rasters.clear();
}

void SpriteTextureCache::Sweep(std::uint64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto& rasters = it->second.rasters;
        for (auto r = rasters.begin(); r != rasters.end();) {
            // A raster last used in frame n survives through frame n + kKeepFrames. An entry left
            // without rasters goes too, along with its record of wanted sizes.
            if (r->lastUse + kKeepFrames < frame) {
                SDL_DestroyTexture(r->texture.texture);
                r = rasters.erase(r);
            } else {
                ++r;
            }
        }
        // Failed entries stay, so a broken file is not retried and logged every frame.
        it = rasters.empty() && !it->second.failed ? entries_.erase(it) : std::next(it);
    }
}

// Entries hold plain texture pointers, so the textures are destroyed before the map lets go of
// them. Failures are forgotten as well, and a broken file is tried again afterwards.
void SpriteTextureCache::Clear() {
    for (auto& [id, entry] : entries_) {
        Release(entry);
    }
    entries_.clear();
}

std::size_t SpriteTextureCache::textureCount() const {
    std::size_t n = 0;
    for (const auto& [id, entry] : entries_) {
        n += entry.rasters.size();
    }
    return n;
}

}  // namespace fry
