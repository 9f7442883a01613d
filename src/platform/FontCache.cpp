#include "platform/FontCache.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace fry {

FontCache::FontCache(std::string fontFile) : file_(std::move(fontFile)) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Cannot start the font renderer: ") + TTF_GetError());
        return;
    }
    ttfReady_ = true;
    std::ifstream in(file_, std::ios::binary);
    if (in) {
        data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (data_.empty()) {
        Log::Error("Cannot read the font file " + file_ + ": texts will not be drawn");
    }
}

FontCache::~FontCache() {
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
    SDL_RWops* rw = SDL_RWFromConstMem(data_.data(), static_cast<int>(data_.size()));
    TTF_Font* font = rw != nullptr ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (font == nullptr) {
        // Not a font after all: drop the bytes so the failure is logged once, not every frame.
        Log::Error("Cannot open the font " + file_ + ": " + TTF_GetError());
        data_.clear();
        return nullptr;
    }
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
