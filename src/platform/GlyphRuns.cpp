/*
 * Lays out and draws text whose letters may come from several fonts. Lines breaks the text at
 * newlines and at the wrap width, Split cuts a line into runs that share a font, and Render draws
 * those runs one after another on a common baseline. Measuring and drawing both go through Split,
 * so they agree on which font each letter takes. Fonts are tried in the order given, and text that
 * is not empty needs at least one.
 */
#include "platform/GlyphRuns.h"

#include <algorithm>

#include "engine/Utf8.h"

namespace fry {
namespace {

// A letter that no font has falls to the first one, which then draws its own sign for a missing
// glyph.
std::size_t FontOf(GlyphRuns::Fonts fonts, char32_t cp) {
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        if (TTF_GlyphIsProvided32(fonts[i], static_cast<Uint32>(cp)) != 0) {
            return i;
        }
    }
    return 0;
}

int RunWidth(const std::string& text, TTF_Font* font) {
    int w = 0;
    int h = 0;
    return !text.empty() && TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
}

// Empty parts are kept: "a  b" split on a space gives "a", "" and "b", and an empty text gives one
// empty part. Blank lines and doubled spaces depend on this.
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

std::vector<GlyphRuns::Run> GlyphRuns::Split(std::string_view line, Fonts fonts) {
    std::vector<Run> runs;
    for (char32_t cp : Utf8::Decode(line)) {
        const std::size_t f = FontOf(fonts, cp);
        // A new run starts only where the font changes: letters from fonts 0, 0, 1, 0 make three
        // runs.
        if (runs.empty() || runs.back().font != f) {
            runs.push_back({{}, f});
        }
        Utf8::Append(runs.back().text, cp);
    }
    return runs;
}

int GlyphRuns::Width(std::string_view line, Fonts fonts) {
    int width = 0;
    for (const Run& r : Split(line, fonts)) {
        width += RunWidth(r.text, fonts[r.font]);
    }
    return width;
}

std::vector<std::string> GlyphRuns::Lines(std::string_view utf8, int wrapWidth, Fonts fonts) {
    std::vector<std::string> out;
    for (const std::string& paragraph : SplitOn(utf8, '\n')) {
        if (wrapWidth <= 0) {
            out.push_back(paragraph);
            continue;
        }
        std::string line;
        for (const std::string& word : SplitOn(paragraph, ' ')) {
            // A line that is still empty takes the word without a space, so wrapped text loses the
            // spaces at the start of a paragraph, while unwrapped text keeps them.
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (Width(candidate, fonts) <= wrapWidth || (line.empty() && word.empty())) {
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
                // A piece gets its first letter whatever its width, so a letter wider than the
                // line stands alone and no empty line is put out. With a wrap width of 100 and
                // letters 30 wide, a five-letter word gives a line of three (a fourth would make
                // 120) and leaves two.
                if (!piece.empty() && Width(longer, fonts) > wrapWidth) {
                    out.push_back(piece);
                    piece.clear();
                    Utf8::Append(piece, cp);
                } else {
                    piece = std::move(longer);
                }
            }
            // What is left opens the next line, and the words that follow join it. A word that was
            // too long only for the rest of the old line arrives here whole.
            line = piece;
        }
        out.push_back(line);
    }
    return out;
}

int GlyphRuns::Height(int lines, Fonts fonts) {
    int ascent = 0;
    int descent = 0;
    int skip = 0;
    for (TTF_Font* font : fonts) {
        ascent = std::max(ascent, TTF_FontAscent(font));
        // SDL_ttf gives the descent as a negative number, hence the sign.
        descent = std::max(descent, -TTF_FontDescent(font));
        skip = std::max(skip, TTF_FontLineSkip(font));
    }
    // Only the lines after the first add a skip: ascent 20, descent 5 and skip 27 make 25 for one
    // line and 79 for three.
    return ascent + descent + std::max(0, lines - 1) * skip;
}

// The caller owns the surface and frees it; null means it could not be created. It is at least one
// pixel wide, even for an empty text.
SDL_Surface* GlyphRuns::Render(std::string_view utf8, int wrapWidth, Align align, SDL_Color colour,
                               Fonts fonts) {
    const std::vector<std::string> lines = Lines(utf8, wrapWidth, fonts);
    std::vector<int> widths;
    int widest = 1;
    for (const std::string& l : lines) {
        widths.push_back(Width(l, fonts));
        widest = std::max(widest, widths.back());
    }
    int ascent = 0;
    for (TTF_Font* font : fonts) {
        ascent = std::max(ascent, TTF_FontAscent(font));
    }
    // The difference between two lines and one is the largest line skip of the fonts, the same
    // step Height counted for the surface.
    const int skip = Height(2, fonts) - Height(1, fonts);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(
        0, widest, Height(static_cast<int>(lines.size()), fonts), 32, SDL_PIXELFORMAT_ARGB8888);
    if (out == nullptr) {
        return nullptr;
    }
    // The clear pixels carry the text's colour too, so smoothing that mixes neighbouring pixels
    // brings in no other colour at the edges.
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, colour.r, colour.g, colour.b, 0));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int x = align == Align::Left     ? 0
                : align == Align::Center ? (widest - widths[i]) / 2
                                         : widest - widths[i];
        const int baseline = static_cast<int>(i) * skip + ascent;
        for (const Run& r : Split(lines[i], fonts)) {
            TTF_Font* font = fonts[r.font];
            SDL_Surface* piece = TTF_RenderUTF8_Blended(font, r.text.c_str(), colour);
            if (piece == nullptr) {
                continue;
            }
            // Runs lie side by side: each is copied as it is, not blended over the empty picture.
            SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
            // Each font hangs from the shared baseline by its own ascent: with a largest ascent of
            // 20, a run whose font has 16 starts 4 pixels lower, and the feet of the letters line
            // up.
            SDL_Rect at{x, baseline - TTF_FontAscent(font), piece->w, piece->h};
            SDL_BlitSurface(piece, nullptr, out, &at);
            x += piece->w;
            SDL_FreeSurface(piece);
        }
    }
    return out;
}

}  // namespace fry
