/*
 * Finds the texts on screen that are larger than their boxes. Check passes over what cannot be
 * seen, works out the font size in screen pixels, asks Needed how much room the text takes and
 * collects those that exceed their box. Needed breaks lines itself before it measures, and
 * Describe turns a finding into one line for a failure message. The measurer is held by reference
 * and must outlive the object.
 */
#include "TextFit.h"

#include <cmath>
#include <sstream>

#include "engine/GameObject.h"
#include "engine/ITextMeasurer.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

namespace fry::testing {
namespace {

std::string PathOf(const GameObject* o) {
    std::string path = o->name;
    for (const GameObject* p = o->parent(); p != nullptr; p = p->parent()) {
        path = p->name + "/" + path;
    }
    return path;
}

// Keeps empty parts: "a\n\nb" gives "a", "" and "b", and an empty string gives one empty part, so
// blank lines between texts still count towards the height.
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
            // The first word of a line is taken however wide it is. A word wider than the box
            // therefore stays whole and is reported as too wide.
            if (current.empty() || measurer_.Measure(candidate, fontSize).x <= width) {
                current = candidate;
            } else {
                lines += current + "\n";
                current = word;
            }
        }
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
        if (r.x >= screenW || r.y >= screenH || r.x + r.width <= 0.0f || r.y + r.height <= 0.0f) {
            return false;  // not on the screen
        }
        // The box height in pixels over its height in layout units is the scale on screen. Font
        // size 30 in a box 60 units high that is drawn 40 pixels high is measured at 30 * 40 / 60
        // = 20.
        const int px = static_cast<int>(std::lround(static_cast<float>(t->fontSize) * r.height / o->size.y));
        if (px < 1) {
            return false;
        }
        const Vec2 needed = Needed(t->text, px, t->wrap ? r.width : 0.0f);
        // What a line measures beyond the font size: if "Hg" is 26 high at size 20, 6 pixels are
        // forgiven. A negative value is treated as 0 below, so it cannot make the check stricter.
        const float leading = measurer_.Measure("Hg", px).y - static_cast<float>(px);
        // The extra pixel absorbs the rounding of the font size to whole pixels.
        if (needed.x > r.width + 1.0f || needed.y - std::max(0.0f, leading) > r.height + 1.0f) {
            problems.push_back({PathOf(o), t->text, needed, {r.width, r.height}});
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
