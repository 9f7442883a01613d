#include "platform/FontCache.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/WholeFile.h"

namespace fry {

FontCache::FontCache(std::string fontFile, std::string fallbackFile) {
    main_.file = std::move(fontFile);
    fallback_.file = std::move(fallbackFile);
    if (TTF_Init() != 0) {
        Log::Error(std::string("Cannot start the font renderer: ") + TTF_GetError());
        return;
    }
    ttfReady_ = true;
    Read(main_, true);
    if (!fallback_.file.empty()) {
        Read(fallback_, false);
    }
}

void FontCache::Read(Face& face, bool needed) {
    try {
        const std::string bytes = WholeFile::Read(face.file);
        face.data.assign(bytes.begin(), bytes.end());
        if (face.data.empty()) {
            Log::Error(
                "The font file " + face.file + " is empty" +
                (needed ? ": texts will not be drawn" : ": letters the game's font lacks show as boxes"));
        }
    } catch (const WholeFile::Error& e) {
        Log::Error(std::string(e.what()) +
                   (needed ? ": texts will not be drawn" : ": letters the game's font lacks show as boxes"));
    }
}

FontCache::~FontCache() {
    for (Face* face : {&main_, &fallback_}) {
        for (auto& [size, slot] : face->fonts) {
            TTF_CloseFont(slot.font);
        }
    }
    if (ttfReady_) {
        TTF_Quit();
    }
}

std::string FontCache::DefaultFontFile() {
    return Resources::ContentDir() + "/fonts/NanumGothic.ttf";
}

std::string FontCache::DefaultFallbackFile() {
    return Resources::ContentDir() + "/fonts/NotoSans-Regular.ttf";
}

TTF_Font* FontCache::Get(int pixelSize) {
    return Open(main_, pixelSize);
}

TTF_Font* FontCache::GetFallback(int pixelSize) {
    return Open(fallback_, pixelSize);
}

TTF_Font* FontCache::Open(Face& face, int pixelSize) {
    if (face.data.empty()) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    ++uses_;
    if (auto it = face.fonts.find(pixelSize); it != face.fonts.end()) {
        it->second.lastUse = uses_;
        return it->second.font;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(face.data.data(), static_cast<int>(face.data.size()));
    TTF_Font* font = rw != nullptr ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (font == nullptr) {
        // Not a font after all: drop the bytes so the failure is logged once, not every frame.
        Log::Error("Cannot open the font " + face.file + ": " + TTF_GetError());
        face.data.clear();
        return nullptr;
    }
    if (face.fonts.size() >= kMaxOpenSizes) {
        auto oldest = std::min_element(
            face.fonts.begin(), face.fonts.end(),
            [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
        TTF_CloseFont(oldest->second.font);
        face.fonts.erase(oldest);
    }
    face.fonts[pixelSize] = {font, uses_};
    return font;
}

}  // namespace fry
