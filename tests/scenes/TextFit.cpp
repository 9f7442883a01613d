/*
 * Walks the runtime's objects and collects texts that would look wrong: Check finds those too
 * large for their box on the screen, Unbracketed those with letters outside square brackets. Both
 * pass over texts that are disabled, empty or almost transparent, and an empty result means
 * nothing was found. Needed does the line breaking for Check, and Describe turns one problem into
 * a line for a test message.
 */
#include "TextFit.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <regex>
#include <sstream>

#include "ObjectPath.h"
#include "engine/GameObject.h"
#include "engine/ITextMeasurer.h"
#include "engine/InputField.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/Utf8.h"

namespace fry::testing {
namespace {

// Empty parts are kept: "a", two spaces and "b" split by a space give three parts, and an empty
// string gives one.
std::vector<std::string> Split(const std::string& s, char by) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = s.find(by, start);
        parts.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return parts;
        }
        start = end + 1;
    }
}

}  // namespace

Vec2 TextFit::Needed(const std::string& text, int fontSize, float width) {
    if (width <= 0.0f) {
        return measurer_.Measure(text, fontSize);
    }
    std::string laidOut;
    for (const std::string& line : Split(text, '\n')) {
        std::string current;
        std::string lines;
        for (const std::string& word : Split(line, ' ')) {
            const std::string candidate = current.empty() ? word : current + " " + word;
            // A word joins the line while the whole still fits. With words 60 wide, a space of 10
            // and a width of 100, two words need 130 and so take two lines. An empty line accepts
            // any word, so one that is too wide stays whole and shows up in the measured width.
            if (current.empty() || measurer_.Measure(candidate, fontSize).x <= width) {
                current = candidate;
            } else {
                lines += current + "\n";
                current = word;
            }
        }
        // The full lines in `lines` each end in a break already; `current` is the last one and has
        // none.
        laidOut += (laidOut.empty() ? "" : "\n") + lines + current;
    }
    return measurer_.Measure(laidOut, fontSize);
}

std::vector<TextFit::Problem> TextFit::Check(const Runtime& rt) {
    std::vector<Problem> problems;
    const float screenW = static_cast<float>(rt.screenWidth());
    const float screenH = static_cast<float>(rt.screenHeight());
    rt.ForEachObject(true, [&](GameObject* o) {
        const Text* t = o->GetComponent<Text>();
        if (t == nullptr || !t->enabled() || t->text.empty() || t->color.a <= 0.01f) {
            return false;
        }
        const Rect r = t->ScreenRect();
        if (r.width <= 0.0f || r.height <= 0.0f || o->size.y <= 0.0f) {
            return false;
        }
        // Only a box wholly outside is skipped; one that crosses an edge is still checked.
        if (r.x >= screenW || r.y >= screenH || r.x + r.width <= 0.0f || r.y + r.height <= 0.0f) {
            return false;  // not on the screen
        }
        // Scales the font size as the box was scaled on its way to the screen: size 40 in a box 60
        // high, drawn 30 high, is measured at 20.
        const int px = static_cast<int>(std::lround(static_cast<float>(t->fontSize) * r.height / o->size.y));
        if (px < 1) {
            return false;
        }
        const Vec2 needed = Needed(t->text, px, t->wrap ? r.width : 0.0f);
        // If "Hg" measures 48 at size 40, the leading is 8, and a line needing 48 passes in a box
        // 40 high. A negative leading counts as 0 below, and one more pixel is allowed for
        // rounding.
        const float leading = measurer_.Measure("Hg", px).y - static_cast<float>(px);
        if (needed.x > r.width + 1.0f || needed.y - std::max(0.0f, leading) > r.height + 1.0f) {
            problems.push_back({ObjectPath(o), t->text, needed, {r.width, r.height}});
        }
        return false;
    });
    return problems;
}

std::vector<TextFit::Problem> TextFit::Unbracketed(const Runtime& rt,
                                                   const std::vector<std::string>& allowed) {
    std::vector<Problem> problems;
    rt.ForEachObject(true, [&](GameObject* o) {
        const Text* t = o->GetComponent<Text>();
        if (t == nullptr || !t->enabled() || t->text.empty() || t->color.a <= 0.01f ||
            o->GetComponentInParent<InputField>() != nullptr) {
            return false;  // what the player types is their own
        }
        std::string rest = t->text;
        for (const std::string& a : allowed) {
            // An empty entry would be found at 0 forever without shortening the text, hence the
            // test for it. Each erase shortens `rest`, so the loop ends.
            for (std::size_t at = rest.find(a); !a.empty() && at != std::string::npos; at = rest.find(a)) {
                rest.erase(at, a.size());
            }
        }
        // Figures with their unit ("7.0 k", "-153.6 m") are written alike in every language.
        static const std::regex figure(R"((^|\s)[-+]?[0-9][0-9.,]*\s?[a-zA-Z]?(?=\s|$))");
        // $1 puts back the blank before the figure. Only a one-letter unit goes with it: "7.0 k"
        // vanishes, but "12 kg" leaves "kg" to be reported.
        rest = std::regex_replace(rest, figure, "$1");
        int depth = 0;
        for (char32_t c : Utf8::Decode(rest)) {
            if (c == U'[') {
                ++depth;
            } else if (c == U']') {
                // A stray closing bracket must not take the depth below 0, or letters after it
                // would go unnoticed.
                depth = std::max(0, depth - 1);
            } else if (depth == 0 && (std::iswalpha(static_cast<wint_t>(c)) != 0 ||
                                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xC0 && c <= 0x24F))) {
                // The first letter outside brackets settles it, so a text is listed once, with no
                // sizes because nothing was measured.
                problems.push_back({ObjectPath(o), t->text, {}, {}});
                break;
            }
        }
        return false;
    });
    return problems;
}

std::string TextFit::Describe(const Problem& p) {
    std::ostringstream s;
    s << p.path << " \"" << p.text << "\" needs " << std::lround(p.needed.x) << "x" << std::lround(p.needed.y)
      << ", its box is " << std::lround(p.box.x) << "x" << std::lround(p.box.y);
    return s.str();
}

}  // namespace fry::testing
