/*
 * Bakes a tint into a render-target texture on the first request and returns that texture while
 * its key matches. Get looks up, evicts when full and calls Make, which borrows the renderer and
 * puts its target and clip back. The cache owns the copies, so a returned pointer lasts only until
 * eviction, Sweep or Clear.
 */
#include "platform/TintedTextureCache.h"

#include <algorithm>

namespace fry {

TintedTextureCache::~TintedTextureCache() {
    Clear();
}

SDL_Texture* TintedTextureCache::Get(const Key& key, SDL_Texture* source, std::uint64_t frame) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        if (entries_.size() >= kMaxEntries) {
            // Full: the least recently drawn copy makes room.
            auto oldest = std::min_element(
                entries_.begin(), entries_.end(),
                [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
            SDL_DestroyTexture(oldest->second.texture);
            entries_.erase(oldest);
        }
        SDL_Texture* made = Make(key, source);
        // A failure is not stored, so the next Get with this key tries again.
        if (made == nullptr) {
            return nullptr;
        }
        it = entries_.emplace(key, Entry{made, frame}).first;
    }
    it->second.lastUse = frame;
    return it->second.texture;
}

SDL_Texture* TintedTextureCache::Make(const Key& key, SDL_Texture* source) {
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            key.width, key.height);
    if (target == nullptr) {
        return nullptr;
    }
    // Drawing into the copy leaves the frame's own target and clipping as they were.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    // Read before the switch, because a new target brings its own clip state.
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    if (SDL_SetRenderTarget(renderer_, target) != 0) {
        SDL_DestroyTexture(target);
        return nullptr;
    }
    // Unblended, the copy overwrites the new texture's undefined pixels and carries the source's
    // alpha over. These settings stay on source afterwards.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_SetTextureColorMod(source, static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8),
                           static_cast<Uint8>(key.rgb));
    const bool drawn = SDL_RenderCopy(renderer_, source, nullptr, nullptr) == 0;
    // Put back before the failure check, so both outcomes restore it; the target comes first
    // because the clip applies to the current target.
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    if (!drawn) {
        SDL_DestroyTexture(target);
        return nullptr;
    }
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    return target;
}

void TintedTextureCache::Sweep(std::uint64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastUse + kKeepFrames < frame) {
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TintedTextureCache::Clear() {
    for (auto& [key, entry] : entries_) {
        SDL_DestroyTexture(entry.texture);
    }
    entries_.clear();
}

}  // namespace fry
