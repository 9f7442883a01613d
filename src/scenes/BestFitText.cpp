/*
 * Lowers a text's font size until the text fits the box of its object. Awake keeps the size the
 * text was built with, Update watches the text and the box for a change, and Fit tries sizes
 * downward from the kept one. Measure does the line breaking for wrapped texts, using only the
 * measurer it is given.
 */
#include "scenes/BestFitText.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ITextMeasurer.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

namespace fry {
namespace {

// The extra height a line box has over the font size: glyphs stay inside the box even
// when the line box itself stands out by this much.
float Leading(ITextMeasurer& measurer, int fontSize) {
    const float extra = measurer.Measure("Hg", fontSize).y - static_cast<float>(fontSize);
    return extra > 0.0f ? extra : 0.0f;
}

}  // namespace

void BestFitText::Awake() {
    text_ = GetComponent<Text>();
    // Fit overwrites the text's font size, so the original is kept here as the upper limit for
    // later fits.
    maxFontSize_ = text_ != nullptr ? text_->fontSize : 0;
}

void BestFitText::Update() {
    if (text_ == nullptr) {
        return;
    }
    const Vec2 box = gameObject()->size;
    // The flag is needed for the first pass: an empty text in a box of zero size would otherwise
    // match the initial fields and pass as already fitted.
    if (done_ && text_->text == fitted_ && box.x == fittedBox_.x && box.y == fittedBox_.y) {
        return;
    }
    Fit();
}

void BestFitText::Fit() {
    done_ = true;
    fitted_ = text_->text;
    fittedBox_ = gameObject()->size;
    ITextMeasurer& measurer = gameObject()->runtime().textMeasurer();
    const float width = fittedBox_.x;
    const float height = fittedBox_.y;
    // Each fit starts from the largest size again, so a text that became shorter can grow back.
    int size = maxFontSize_;
    // The smallest size is not measured: when no larger one fits, it is used even if the text
    // still stands out. A text built at or below that size keeps its own.
    for (; size > minFontSize; --size) {
        const Vec2 needed = Measure(measurer, fitted_, size, text_->wrap ? width : 0.0f);
        // If "Hg" at size 40 measures 48 high, the leading is 8, and one such line is accepted in
        // a box 40 high.
        if (needed.x <= width && needed.y - Leading(measurer, size) <= height) {
            break;
        }
    }
    text_->fontSize = size;
}

Vec2 BestFitText::Measure(ITextMeasurer& measurer, const std::string& text, int fontSize, float width) {
    if (width <= 0.0f) {
        return measurer.Measure(text, fontSize);
    }
    std::vector<std::string> lines;
    std::size_t lineStart = 0;
    for (;;) {
        // The outer loop splits at line breaks already in the text, and the inner one fills lines
        // word by word. At the last piece find gives npos, which substr takes as "to the end".
        const std::size_t lineEnd = text.find('\n', lineStart);
        const std::string line =
            text.substr(lineStart, lineEnd == std::string::npos ? lineEnd : lineEnd - lineStart);
        std::string current;
        std::size_t wordStart = 0;
        for (;;) {
            const std::size_t wordEnd = line.find(' ', wordStart);
            const std::string word =
                line.substr(wordStart, wordEnd == std::string::npos ? wordEnd : wordEnd - wordStart);
            const std::string candidate = current.empty() ? word : current + " " + word;
            // An empty line accepts its word without measuring it, so a word that is too wide gets
            // its own line instead of producing an empty one before it.
            if (current.empty() || measurer.Measure(candidate, fontSize).x <= width) {
                current = candidate;
            } else {
                lines.push_back(current);
                current = word;
            }
            if (wordEnd == std::string::npos) {
                break;
            }
            wordStart = wordEnd + 1;
        }
        // The last line of a paragraph is still pending here. A blank paragraph adds an empty
        // string, which counts toward the height.
        lines.push_back(current);
        if (lineEnd == std::string::npos) {
            break;
        }
        lineStart = lineEnd + 1;
    }
    // The widest line; the height of the lines as the measurer lays them out, and at least
    // one line's height each (a measurer may not know line breaks).
    std::string laidOut;
    float widest = 0.0f;
    for (const std::string& line : lines) {
        widest = std::max(widest, measurer.Measure(line, fontSize).x);
        laidOut += (laidOut.empty() ? "" : "\n") + line;
    }
    const float lineHeight = measurer.Measure("Hg", fontSize).y;
    const float height =
        std::max(measurer.Measure(laidOut, fontSize).y, lineHeight * static_cast<float>(lines.size()));
    return {widest, height};
}

}  // namespace fry
