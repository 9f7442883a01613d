/*
 * Reads font files whole into memory and opens them through SDL_ttf at each pixel size asked for.
 * Faces is the way in: it lets Lead follow the current language, then has Open find or make the
 * font of each face at that size. A face whose bytes are empty counts as missing, so a failed read
 * or open needs no flag of its own. The open fonts go on reading those bytes, which therefore have
 * to outlive them.
 */
#include "platform/FontCache.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/Localization.h"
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
    Read(main_, ": texts will not be drawn");
    if (!fallback_.file.empty()) {
        Read(fallback_, ": letters the game's font lacks show as boxes");
    }
}

// Either failure is only logged and leaves the bytes empty; `without` ends the message with what
// the player will notice.
void FontCache::Read(Face& face, const std::string& without) {
    try {
        const std::string bytes = WholeFile::Read(face.file);
        face.data.assign(bytes.begin(), bytes.end());
        if (face.data.empty()) {
            Log::Error("The font file " + face.file + " is empty" + without);
        }
    } catch (const WholeFile::Error& e) {
        Log::Error(std::string(e.what()) + without);
    }
}

FontCache::~FontCache() {
    // The fonts go first, while the library is still running and their bytes still exist; the
    // members are destroyed only after this body.
    const auto close = [](Face& face) {
        for (auto& [size, slot] : face.fonts) {
            TTF_CloseFont(slot.font);
        }
    };
    close(main_);
    close(fallback_);
    for (auto& [file, face] : languageFaces_) {
        close(face);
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

FontCache::Face& FontCache::Lead() {
    const std::string& language = Localization::CurrentLanguage();
    if (lead_ != nullptr && language == leadLanguage_) {
        return *lead_;
    }
    leadLanguage_ = language;
    Face* lead = &main_;
    const std::optional<LanguageInfo> info = Localization::Describe(language);
    const std::filesystem::path game(main_.file);
    if (info.has_value() && !info->font.empty() && info->font + ".ttf" != game.filename().string()) {
        const std::string file = (game.parent_path() / (info->font + ".ttf")).string();
        // An entry stays even when its read fails, so a missing file is tried and logged once. Map
        // nodes do not move, so lead_ survives later insertions.
        auto [it, fresh] = languageFaces_.try_emplace(file);
        if (fresh && ttfReady_) {
            it->second.file = file;
            Read(it->second, ": the texts of " + info->englishName + " are set in the game's font");
        }
        if (!it->second.data.empty()) {
            lead = &it->second;
        }
    }
    // Faces are compared, not languages: a switch between two languages set in the same font
    // leaves the generation alone.
    if (lead != lead_) {
        lead_ = lead;
        ++generation_;
    }
    return *lead_;
}

std::span<TTF_Font* const> FontCache::Faces(int pixelSize) {
    if (!loaded()) {
        return {};
    }
    Face& lead = Lead();
    std::size_t n = 0;
    for (Face* face : {&lead, &main_, &fallback_}) {
        // When the game's font leads, it would come up twice; the second is passed over.
        if (n > 0 && face == &lead) {
            continue;
        }
        if (TTF_Font* font = Open(*face, pixelSize)) {
            faces_[n++] = font;
        }
    }
    return {faces_.data(), n};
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
    // The bytes are not copied; the 1 lets SDL_ttf close the stream along with the font.
    SDL_RWops* rw = SDL_RWFromConstMem(face.data.data(), static_cast<int>(face.data.size()));
    TTF_Font* font = rw != nullptr ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (font == nullptr) {
        // Not a font after all: drop the bytes so the failure is logged once, not every frame.
        Log::Error("Cannot open the font " + face.file + ": " + TTF_GetError());
        face.data.clear();
        return nullptr;
    }
    // The limit is per face, so making room here cannot close a font that Faces has just taken
    // from another one. With 32 sizes open, a 33rd first closes the one with the lowest use
    // number.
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
