#pragma once

#include <string>
#include <vector>

#include "engine/Vec2.h"

namespace fry {

class ITextMeasurer;
class Runtime;
class Text;

namespace testing {

// Whether the texts on the screen fit their boxes, measured with the font they are drawn
// in: a text fits when it stands on one line within its width, or, when it may wrap,
// when its lines (broken between words, as the renderer breaks them) fit the box's width
// and height. A line box may stand out by the font's own leading (the blank above and
// below the letters) without counting as an overflow.
class TextFit {
  public:
    struct Problem {
        std::string path;
        std::string text;
        Vec2 needed;
        Vec2 box;
    };

    explicit TextFit(ITextMeasurer& measurer) : measurer_(measurer) {}

    // Every visible text of the runtime that does not fit.
    std::vector<Problem> Check(const Runtime& rt);
    // Every visible text that shows letters outside brackets, in the pseudo-language (where
    // every text of the tables is bracketed): a text not taken from the tables, or a term's
    // name. The texts in `allowed` (the player's own, such as the shop's name) and what is
    // typed into a field are let be.
    static std::vector<Problem> Unbracketed(const Runtime& rt, const std::vector<std::string>& allowed);
    // The size the text takes at that font size within `width` (0: one line).
    Vec2 Needed(const std::string& text, int fontSize, float width);

    static std::string Describe(const Problem& p);

  private:
    ITextMeasurer& measurer_;
};

}  // namespace testing
}  // namespace fry
