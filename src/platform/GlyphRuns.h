#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

namespace fry {

// Texts with letters the game's font lacks, set in two fonts: SDL_ttf draws a text in one font
// only, so such a text is cut into runs, each in the game's font or, for the letters it lacks
// and the fallback font has, in the fallback, set side by side on one baseline. A text whose
// letters the game's font all has is not touched here: it is drawn and measured as ever.
class GlyphRuns {
  public:
    struct Run {
        std::string text;
        bool fallback = false;
    };
    enum class Align { Left, Center, Right };

    // Whether the font has every letter of the text (line breaks aside).
    static bool Covered(std::string_view utf8, TTF_Font* font);
    // A line cut where the font changes.
    static std::vector<Run> Split(std::string_view line, TTF_Font* main, TTF_Font* fallback);
    // The width of a line, in pixels.
    static int Width(std::string_view line, TTF_Font* main, TTF_Font* fallback);
    // The lines of a text: its line breaks, and breaks at spaces to stay within `wrapWidth`
    // (0: none), a word wider than that broken between letters, as SDL_ttf wraps.
    static std::vector<std::string> Lines(std::string_view utf8, int wrapWidth, TTF_Font* main,
                                          TTF_Font* fallback);
    // The height of `lines` lines: the taller of the fonts' ascents and descents, and their
    // larger line skip between lines.
    static int Height(int lines, TTF_Font* main, TTF_Font* fallback);
    // The text drawn in `colour` on a transparent picture (the caller frees it), or null.
    static SDL_Surface* Render(std::string_view utf8, int wrapWidth, Align align, SDL_Color colour,
                               TTF_Font* main, TTF_Font* fallback);
};

}  // namespace fry
