/*
 * Reads the font file into memory once, in the constructor, and opens a font from those bytes when
 * Get meets a size that is not open. An empty data_ is the mark of failure, whether the library,
 * the file or the first opening failed, and Get then returns null at once. The cache owns what Get
 * returns and a later Get may close it, so callers must not keep the pointer.
 */
#include "platform/FontCache.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/WholeFile.h"

namespace fry {

FontCache::FontCache(std::string fontFile) : file_(std::move(fontFile)) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Cannot start the font renderer: ") + TTF_GetError());
        return;
    }
    ttfReady_ = true;
    try {
        const std::string bytes = WholeFile::Read(file_);
        data_.assign(bytes.begin(), bytes.end());
        if (data_.empty()) {
            Log::Error("The font file " + file_ + " is empty: texts will not be drawn");
        }
    } catch (const WholeFile::Error& e) {
        Log::Error(std::string(e.what()) + ": texts will not be drawn");
    }
}

FontCache::~FontCache() {
    // Fonts close before TTF_Quit and while data_, which they read from, still exists.
    for (auto& [size, slot] : fonts_) {
        TTF_CloseFont(slot.font);
    }
    if (ttfReady_) {
        TTF_Quit();
    }
}

std::string FontCache::DefaultFontFile() {
    return Resources::ContentDir() + "/fonts/NanumGothic.ttf";
}

TTF_Font* FontCache::Get(int pixelSize) {
    if (data_.empty()) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    ++uses_;
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) {
        it->second.lastUse = uses_;
        return it->second.font;
    }
    // The stream reads data_ in place; the 1 below hands the stream itself to SDL_ttf to close.
    SDL_RWops* rw = SDL_RWFromConstMem(data_.data(), static_cast<int>(data_.size()));
    TTF_Font* font = rw != nullptr ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (font == nullptr) {
        // Not a font after all: drop the bytes so the failure is logged once, not every frame.
        Log::Error("Cannot open the font " + file_ + ": " + TTF_GetError());
        data_.clear();
        return nullptr;
    }
    // The new font is not in the map yet, so it cannot be the one closed: at 32 sizes one leaves
    // and one enters.
    if (fonts_.size() >= kMaxOpenSizes) {
        auto oldest = std::min_element(fonts_.begin(), fonts_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        TTF_CloseFont(oldest->second.font);
        fonts_.erase(oldest);
    }
    fonts_[pixelSize] = {font, uses_};
    return font;
}

}  // namespace fry
