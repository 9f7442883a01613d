#include "platform/GlyphRuns.h"

#include <algorithm>

#include "engine/Utf8.h"

namespace fry {
namespace {

bool InFallback(TTF_Font* main, TTF_Font* fallback, char32_t cp) {
    return fallback != nullptr && TTF_GlyphIsProvided32(main, static_cast<Uint32>(cp)) == 0 &&
           TTF_GlyphIsProvided32(fallback, static_cast<Uint32>(cp)) != 0;
}

int RunWidth(const std::string& text, TTF_Font* font) {
    int w = 0;
    int h = 0;
    return !text.empty() && TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
}

std::vector<std::string> SplitOn(std::string_view text, char by) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(by, start);
        parts.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

}  // namespace

bool GlyphRuns::Covered(std::string_view utf8, TTF_Font* font) {
    for (char32_t cp : Utf8::Decode(utf8)) {
        if (cp != U'\n' && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) == 0) {
            return false;
        }
    }
    return true;
}

std::vector<GlyphRuns::Run> GlyphRuns::Split(std::string_view line, TTF_Font* main, TTF_Font* fallback) {
    std::vector<Run> runs;
    for (char32_t cp : Utf8::Decode(line)) {
        const bool f = InFallback(main, fallback, cp);
        if (runs.empty() || runs.back().fallback != f) {
            runs.push_back({{}, f});
        }
        Utf8::Append(runs.back().text, cp);
    }
    return runs;
}

int GlyphRuns::Width(std::string_view line, TTF_Font* main, TTF_Font* fallback) {
    int width = 0;
    for (const Run& r : Split(line, main, fallback)) {
        width += RunWidth(r.text, r.fallback ? fallback : main);
    }
    return width;
}

std::vector<std::string> GlyphRuns::Lines(std::string_view utf8, int wrapWidth, TTF_Font* main,
                                          TTF_Font* fallback) {
    std::vector<std::string> out;
    for (const std::string& paragraph : SplitOn(utf8, '\n')) {
        if (wrapWidth <= 0) {
            out.push_back(paragraph);
            continue;
        }
        std::string line;
        for (const std::string& word : SplitOn(paragraph, ' ')) {
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (Width(candidate, main, fallback) <= wrapWidth || (line.empty() && word.empty())) {
                line = candidate;
                continue;
            }
            if (!line.empty()) {
                out.push_back(line);
            }
            // A word wider than the line is broken between letters.
            std::string piece;
            for (char32_t cp : Utf8::Decode(word)) {
                std::string longer = piece;
                Utf8::Append(longer, cp);
                if (!piece.empty() && Width(longer, main, fallback) > wrapWidth) {
                    out.push_back(piece);
                    piece.clear();
                    Utf8::Append(piece, cp);
                } else {
                    piece = std::move(longer);
                }
            }
            line = piece;
        }
        out.push_back(line);
    }
    return out;
}

int GlyphRuns::Height(int lines, TTF_Font* main, TTF_Font* fallback) {
    int ascent = TTF_FontAscent(main);
    int descent = -TTF_FontDescent(main);
    int skip = TTF_FontLineSkip(main);
    if (fallback != nullptr) {
        ascent = std::max(ascent, TTF_FontAscent(fallback));
        descent = std::max(descent, -TTF_FontDescent(fallback));
        skip = std::max(skip, TTF_FontLineSkip(fallback));
    }
    return ascent + descent + std::max(0, lines - 1) * skip;
}

SDL_Surface* GlyphRuns::Render(std::string_view utf8, int wrapWidth, Align align, SDL_Color colour,
                               TTF_Font* main, TTF_Font* fallback) {
    const std::vector<std::string> lines = Lines(utf8, wrapWidth, main, fallback);
    std::vector<int> widths;
    int widest = 1;
    for (const std::string& l : lines) {
        widths.push_back(Width(l, main, fallback));
        widest = std::max(widest, widths.back());
    }
    const int ascent = std::max(TTF_FontAscent(main), fallback != nullptr ? TTF_FontAscent(fallback) : 0);
    const int skip = Height(2, main, fallback) - Height(1, main, fallback);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(
        0, widest, Height(static_cast<int>(lines.size()), main, fallback), 32, SDL_PIXELFORMAT_ARGB8888);
    if (out == nullptr) {
        return nullptr;
    }
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, colour.r, colour.g, colour.b, 0));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int x = align == Align::Left     ? 0
                : align == Align::Center ? (widest - widths[i]) / 2
                                         : widest - widths[i];
        const int baseline = static_cast<int>(i) * skip + ascent;
        for (const Run& r : Split(lines[i], main, fallback)) {
            TTF_Font* font = r.fallback ? fallback : main;
            SDL_Surface* piece = TTF_RenderUTF8_Blended(font, r.text.c_str(), colour);
            if (piece == nullptr) {
                continue;
            }
            // Runs lie side by side: each is copied as it is, not blended over the empty picture.
            SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
            SDL_Rect at{x, baseline - TTF_FontAscent(font), piece->w, piece->h};
            SDL_BlitSurface(piece, nullptr, out, &at);
            x += piece->w;
            SDL_FreeSurface(piece);
        }
    }
    return out;
}

}  // namespace fry
