/*
 * Collects the screen rectangles of the visible speech bubbles and of the button column, then
 * tests them against the screen, the column and each other, adding a readable line for each
 * conflict. Everything is read from the running scene by object name, and a scene without those
 * objects yields empty results instead of an error.
 */
#include "BubbleCheck.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "sim/SpeechBubbleScript.h"

namespace fry::testing {
namespace {

// The comparisons are strict, so rectangles that merely touch do not overlap: one from x 0 to 10
// and one starting at x 10 are apart.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ") " +
           std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height));
}

// An empty first rectangle gives back the second unchanged, which lets ButtonColumn start from a
// blank one. Otherwise 30x40 at (10, 20) and 40x30 at (25, 50) give 55x60 at (10, 20).
Rect Union(const Rect& a, const Rect& b) {
    if (a.width <= 0.0f || a.height <= 0.0f) {
        return b;
    }
    const float x0 = std::min(a.x, b.x);
    const float y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width);
    const float y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::vector<Rect> BubbleCheck::Seen(const Runtime& rt) {
    std::vector<Rect> seen;
    const GameObject* layer = rt.Find("SpeechBubbleCanvas");
    if (layer == nullptr) {
        return seen;
    }
    for (const auto& child : layer->children()) {
        const GameObject* b = child.get();
        if (!b->activeInHierarchy() || b->GetComponent<SpeechBubbleScript>() == nullptr) {
            continue;
        }
        const GameObject* picture = b->FindChild("Picture");
        const Image* image = picture != nullptr ? picture->GetComponent<Image>() : nullptr;
        if (image == nullptr) {
            continue;
        }
        const Rect r = image->ScreenRect();
        // An active bubble whose picture is under a pixel wide or high is left out, so it cannot
        // be reported.
        if (r.width >= 1.0f && r.height >= 1.0f) {
            seen.push_back(r);
        }
    }
    return seen;
}

Rect BubbleCheck::ButtonColumn(const Runtime& rt) {
    Rect column;
    const GameObject* buttons = rt.Find("Buttons");
    if (buttons == nullptr) {
        return column;
    }
    for (const auto& button : buttons->children()) {
        // A button may have no tag, hence the null check, and each part counts only while it is
        // active itself.
        for (const GameObject* part : {button.get(), button->FindChild("Tag")}) {
            const Image* image = part != nullptr ? part->GetComponent<Image>() : nullptr;
            if (image != nullptr && part->activeInHierarchy()) {
                column = Union(column, image->ScreenRect());
            }
        }
    }
    return column;
}

std::vector<std::string> BubbleCheck::Problems(const Runtime& rt) {
    std::vector<std::string> problems;
    const std::vector<Rect> seen = Seen(rt);
    const Rect column = ButtonColumn(rt);
    const Rect screen{0.0f, 0.0f, static_cast<float>(rt.screenWidth()),
                      static_cast<float>(rt.screenHeight())};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const Rect& r = seen[i];
        // The screen starts at 0, 0, so its width and height double as the right and bottom edges.
        // A bubble ending exactly on an edge is still inside.
        if (r.x < screen.x || r.y < screen.y || r.x + r.width > screen.width ||
            r.y + r.height > screen.height) {
            problems.push_back("a bubble at " + Describe(r) + " leaves the screen");
        }
        if (column.width > 0.0f && Overlap(r, column)) {
            problems.push_back("a bubble at " + Describe(r) + " reaches into the buttons at " +
                               Describe(column));
        }
        // Starting at i + 1 reports each pair once and never compares a bubble with itself.
        for (std::size_t k = i + 1; k < seen.size(); ++k) {
            if (Overlap(r, seen[k])) {
                problems.push_back("bubbles at " + Describe(r) + " and " + Describe(seen[k]) + " overlap");
            }
        }
    }
    return problems;
}

}  // namespace fry::testing
