#include "platform/SpriteTextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace fry {
namespace {
bool EndsWith(const std::string& s, const char* suffix) {
    const std::string_view sv(suffix);
    return s.size() >= sv.size() && s.compare(s.size() - sv.size(), sv.size(), sv) == 0;
}
}  // namespace

SpriteTextureCache::~SpriteTextureCache() { Clear(); }

int SpriteTextureCache::BucketOf(float scale) {
    if (!(scale > 0.0f)) {
        return -64;
    }
    return std::clamp(static_cast<int>(std::ceil(4.0f * std::log2(scale) - 1e-4f)), -64, 64);
}

float SpriteTextureCache::ScaleOf(int bucket) { return std::exp2(static_cast<float>(bucket) / 4.0f); }

SDL_Texture* SpriteTextureCache::Get(const Sprite& sprite, float width, float height, std::uint64_t frame) {
    if (!sprite) {
        return nullptr;
    }
    std::string file;
    try {
        file = Resources::SpriteFile(sprite.id());
    } catch (const std::out_of_range&) {
        return nullptr;  // a sprite of a content folder that has since been replaced
    }
    if (file.empty()) {
        return nullptr;
    }
    Entry& entry = entries_[sprite.id()];
    if (entry.file != file) {
        Release(entry);
        entry = Entry{};
        entry.file = file;
        entry.vector = EndsWith(file, ".svg") || EndsWith(file, ".SVG");
        entry.ownSize = sprite.pixelSize();
    }
    if (entry.failed) {
        return nullptr;
    }
    if (!entry.vector) {
        if (entry.rasters.empty() && Rasterise(entry, 0) == nullptr) {
            return nullptr;
        }
        entry.rasters.front().lastUse = frame;
        return entry.rasters.front().texture;
    }
    const float own = std::max(entry.ownSize.x, 1.0f);
    const float ownH = std::max(entry.ownSize.y, 1.0f);
    const int need = BucketOf(std::max(width / own, height / ownH));
    Raster* best = nullptr;
    bool smallerExists = false;
    for (Raster& r : entry.rasters) {
        if (r.bucket >= need && r.bucket <= need + 4 && (best == nullptr || r.bucket < best->bucket)) {
            best = &r;
        }
        smallerExists = smallerExists || r.bucket < need;
    }
    if (best == nullptr) {
        // Growing past every raster (a scale-in animation): leave headroom so the next
        // frames of the animation fit the same raster.
        SDL_Texture* made = Rasterise(entry, smallerExists ? need + 2 : need);
        if (made == nullptr) {
            return nullptr;
        }
        best = &entry.rasters.back();
    }
    best->lastUse = frame;
    return best->texture;
}

SDL_Texture* SpriteTextureCache::Rasterise(Entry& entry, int bucket) {
    SDL_Surface* surface = nullptr;
    if (entry.vector) {
        float scale = ScaleOf(bucket);
        const float longest = std::max(entry.ownSize.x, entry.ownSize.y) * scale;
        if (longest > static_cast<float>(kMaxTextureSide)) {
            scale *= static_cast<float>(kMaxTextureSide) / longest;
        }
        const int w = std::max(1, static_cast<int>(std::ceil(entry.ownSize.x * scale)));
        const int h = std::max(1, static_cast<int>(std::ceil(entry.ownSize.y * scale)));
        if (SDL_RWops* rw = SDL_RWFromFile(entry.file.c_str(), "rb")) {
            surface = IMG_LoadSizedSVG_RW(rw, w, h);
            SDL_RWclose(rw);
        }
    } else {
        surface = IMG_Load(entry.file.c_str());
    }
    SDL_Texture* texture = surface != nullptr ? MakeTexture(surface) : nullptr;
    if (surface != nullptr) {
        SDL_FreeSurface(surface);
    }
    if (texture == nullptr) {
        // Logged once: the picture is drawn as a box from now on.
        Log::Error("Cannot load the picture " + entry.file + ": " + SDL_GetError());
        entry.failed = true;
        Release(entry);
        return nullptr;
    }
    if (entry.rasters.size() >= kMaxRastersPerSprite) {
        auto oldest = std::min_element(entry.rasters.begin(), entry.rasters.end(),
                                       [](const Raster& a, const Raster& b) { return a.lastUse < b.lastUse; });
        SDL_DestroyTexture(oldest->texture);
        entry.rasters.erase(oldest);
    }
    entry.rasters.push_back({bucket, texture, 0});
    return texture;
}

SDL_Texture* SpriteTextureCache::MakeTexture(SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

void SpriteTextureCache::Release(Entry& entry) {
    for (Raster& r : entry.rasters) {
        SDL_DestroyTexture(r.texture);
    }
    entry.rasters.clear();
}

void SpriteTextureCache::Sweep(std::uint64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto& rasters = it->second.rasters;
        for (auto r = rasters.begin(); r != rasters.end();) {
            if (r->lastUse + kKeepFrames < frame) {
                SDL_DestroyTexture(r->texture);
                r = rasters.erase(r);
            } else {
                ++r;
            }
        }
        // Failed entries stay, so a broken file is not retried and logged every frame.
        it = rasters.empty() && !it->second.failed ? entries_.erase(it) : std::next(it);
    }
}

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
