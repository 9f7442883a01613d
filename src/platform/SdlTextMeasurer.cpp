/*
 * Works out the size of a text from the fonts it is drawn with. The input is cleaned first, then
 * measured by GlyphRuns when the first font lacks some of its letters and others are at hand, or
 * else line by line with SDL_ttf.
 */
#include "platform/SdlTextMeasurer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Utf8.h"
#include "platform/FontCache.h"
#include "platform/GlyphRuns.h"

namespace fry {

Vec2 SdlTextMeasurer::Measure(std::string_view utf8, int fontSize) {
    if (fontSize <= 0) {
        return {};
    }
    const GlyphRuns::Fonts faces = fonts_.Faces(fontSize);
    if (faces.empty()) {
        return fallback_.Measure(utf8, fontSize);
    }
    TTF_Font* font = faces.front();
    // Invalid bytes become U+FFFD and a NUL cannot cut the text short.
    std::string clean;
    // Dropping '\r' makes "\r\n" count as a single line break.
    for (char32_t cp : Utf8::Decode(utf8)) {
        if (cp != U'\0' && cp != U'\r') {
            Utf8::Append(clean, cp);
        }
    }
    // Letters the font lacks come from the next fonts, as they are drawn (GlyphRuns).
    if (faces.size() > 1 && !GlyphRuns::Covered(clean, font)) {
        const std::vector<std::string> lines = GlyphRuns::Lines(clean, 0, faces);
        int widest = 0;
        for (const std::string& line : lines) {
            widest = std::max(widest, GlyphRuns::Width(line, faces));
        }
        return {static_cast<float>(widest),
                static_cast<float>(GlyphRuns::Height(static_cast<int>(lines.size()), faces))};
    }
    int widest = 0;
    int lines = 0;
    std::size_t start = 0;
    // Runs once more than there are line breaks, so an empty text has one line and "a\n" has two.
    // Empty lines add height but no width.
    while (true) {
        const std::size_t end = clean.find('\n', start);
        const std::string line =
            clean.substr(start, end == std::string::npos ? std::string::npos : end - start);
        int w = 0;
        int h = 0;
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) {
            widest = std::max(widest, w);
        }
        ++lines;
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    // Only the lines after the first add the line skip: height 20, skip 24 and three lines give 20
    // + 2 * 24 = 68.
    const int height = TTF_FontHeight(font) + (lines - 1) * TTF_FontLineSkip(font);
    return {static_cast<float>(widest), static_cast<float>(height)};
}

}  // namespace fry
