/*
 * Draws texts into textures and hands the same texture back while the request stays the same. Get
 * builds a key from everything that affects the look, renders on a miss and stamps the entry with
 * the frame number; Sweep uses those stamps to free old entries and to bring the cache down to its
 * limit. Get itself does not enforce the limit, so Sweep has to be called regularly. The cache
 * owns its textures: a returned one is good only until its entry is swept or the cache is cleared.
 */
#include "platform/TextTextureCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/Utf8.h"
#include "platform/FontCache.h"
#include "platform/GlyphRuns.h"

namespace fry {
namespace {
void Destroy(SDL_Texture* texture) {
    if (texture != nullptr) {
        SDL_DestroyTexture(texture);
    }
}

// Each number is a separator plus its raw bytes, a fixed length, so the tail of the key cannot be
// confused with the text even if that contains the separator.
void AppendInt(std::string& key, int v) {
    key.push_back('\x1f');
    key.append(reinterpret_cast<const char*>(&v), sizeof v);
}
}  // namespace

TextTextureCache::~TextTextureCache() {
    // Has to run while the renderer still exists, since SDL frees a renderer's textures along with
    // it.
    Clear();
}

TextTextureCache::Texture TextTextureCache::Get(std::string_view utf8, int pixelSize, int wrapWidth,
                                                Align align, std::uint32_t rgb, std::uint64_t frame) {
    // The language's font changed: every text is drawn anew in the new one.
    if (fonts_.generation() != generation_) {
        // This also destroys textures returned earlier in the same frame.
        Clear();
        generation_ = fonts_.generation();
    }
    key_.assign(utf8);
    AppendInt(key_, pixelSize);
    AppendInt(key_, wrapWidth);
    AppendInt(key_, static_cast<int>(align));
    // The top byte is masked off because Render ignores it: 0xFF102030 and 0x102030 share an
    // entry.
    AppendInt(key_, static_cast<int>(rgb & 0xFFFFFFu));
    auto it = entries_.find(key_);
    if (it == entries_.end()) {
        // An empty result is stored too, so a text that cannot be drawn is not tried again every
        // frame.
        it = entries_.emplace(key_, Entry{Render(utf8, pixelSize, wrapWidth, align, rgb), 0}).first;
    }
    it->second.lastUse = frame;
    return it->second.texture;
}

TextTextureCache::Texture TextTextureCache::Render(std::string_view utf8, int pixelSize, int wrapWidth,
                                                   Align align, std::uint32_t rgb) {
    // Invalid bytes become U+FFFD; NULs (which would cut the text) and carriage returns go.
    std::string clean;
    clean.reserve(utf8.size());
    for (char32_t cp : Utf8::Decode(utf8)) {
        if (cp != U'\0' && cp != U'\r') {
            Utf8::Append(clean, cp);
        }
    }
    const GlyphRuns::Fonts faces = fonts_.Faces(pixelSize);
    // Text made up only of line breaks has nothing to draw.
    if (faces.empty() || clean.find_first_not_of('\n') == std::string::npos) {
        return {};
    }
    TTF_Font* font = faces.front();
    const SDL_Color colour{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                           static_cast<Uint8>(rgb), 255};
    SDL_Surface* surface = nullptr;
    // The slower path over several faces is needed only when the first face does not cover the
    // text.
    if (faces.size() > 1 && !GlyphRuns::Covered(clean, font)) {
        const GlyphRuns::Align lines = align == Align::Left     ? GlyphRuns::Align::Left
                                       : align == Align::Center ? GlyphRuns::Align::Center
                                                                : GlyphRuns::Align::Right;
        surface = GlyphRuns::Render(clean, wrapWidth, lines, colour, faces);
    } else if (wrapWidth > 0 || clean.find('\n') != std::string::npos) {
        // The alignment is kept in the font, which other texts share, so it is set before each
        // wrapped render.
        TTF_SetFontWrappedAlign(font, align == Align::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                      : align == Align::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                               : TTF_WRAPPED_ALIGN_RIGHT);
        // SDL_ttf takes a wrap width of 0 as breaking at newlines only.
        surface = TTF_RenderUTF8_Blended_Wrapped(font, clean.c_str(), colour, static_cast<Uint32>(wrapWidth));
    } else {
        surface = TTF_RenderUTF8_Blended(font, clean.c_str(), colour);
    }
    if (surface == nullptr) {
        return {};
    }
    Texture t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (t.texture != nullptr) {
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        t.width = surface->w;
        t.height = surface->h;
    }
    // The texture has its own copy of the pixels, so the surface goes whether or not the texture
    // was made.
    SDL_FreeSurface(surface);
    return t;
}

void TextTextureCache::Sweep(std::uint64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used at frame 100 survives frame 220 and goes at 221. Adding on the left
        // avoids an unsigned subtraction below zero.
        if (it->second.lastUse + kKeepFrames < frame) {
            Destroy(it->second.texture.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    if (entries_.size() <= kMaxEntries) {
        return;
    }
    // A text that changes every frame (a running counter) could fill the cache within the
    // keep time: drop the least recently drawn beyond the limit.
    std::vector<std::pair<std::uint64_t, std::string>> byUse;
    byUse.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) {
        byUse.emplace_back(entry.lastUse, key);
    }
    std::sort(byUse.begin(), byUse.end());
    // The oldest come first: with 1030 entries, i runs from 0 to 5 and 1024 remain. Keys were
    // copied, so erasing does not disturb the loop.
    for (std::size_t i = 0; i + kMaxEntries < byUse.size(); ++i) {
        auto it = entries_.find(byUse[i].second);
        Destroy(it->second.texture.texture);
        entries_.erase(it);
    }
}

void TextTextureCache::Clear() {
    for (auto& [key, entry] : entries_) {
        Destroy(entry.texture.texture);
    }
    entries_.clear();
}

}  // namespace fry
