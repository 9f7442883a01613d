#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

namespace fry {

// Texts with letters the leading font lacks, set in several fonts: SDL_ttf draws a text in one
// font only, so such a text is cut into runs, each in the first of the fonts that has its
// letters (the leading font when none has them), set side by side on one baseline. A text
// whose letters the leading font all has is not touched here: it is drawn and measured as
// ever. `fonts` is never empty; its first is the leading font.
class GlyphRuns {
  public:
    using Fonts = std::span<TTF_Font* const>;
    struct Run {
        std::string text;
        std::size_t font = 0;  // into the fonts
    };
    enum class Align { Left, Center, Right };

    // Whether the font has every letter of the text (line breaks aside).
    static bool Covered(std::string_view utf8, TTF_Font* font);
    // A line cut where the font changes.
    static std::vector<Run> Split(std::string_view line, Fonts fonts);
    // The width of a line, in pixels.
    static int Width(std::string_view line, Fonts fonts);
    // The lines of a text: its line breaks, and breaks at spaces to stay within `wrapWidth`
    // (0: none), a word wider than that broken between letters, as SDL_ttf wraps.
    static std::vector<std::string> Lines(std::string_view utf8, int wrapWidth, Fonts fonts);
    // The height of `lines` lines: the tallest of the fonts' ascents and descents, and their
    // largest line skip between lines.
    static int Height(int lines, Fonts fonts);
    // The text drawn in `colour` on a transparent picture (the caller frees it), or null.
    static SDL_Surface* Render(std::string_view utf8, int wrapWidth, Align align, SDL_Color colour,
                               Fonts fonts);
};

}  // namespace fry
