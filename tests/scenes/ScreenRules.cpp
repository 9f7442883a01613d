#include "ScreenRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "ObjectPath.h"
#include "TextWatch.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/InputField.h"
#include "engine/PointerReceiver.h"
#include "engine/RectMask.h"
#include "engine/Runtime.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/TweenManager.h"
#include "engine/WeakRef.h"
#include "ui/PopupManager.h"

namespace fry::testing {
namespace {

std::string Css(float cssPx) {
    std::ostringstream s;
    s.precision(3);
    s << cssPx;
    return s.str();
}

// The receiver a touch on the object goes to: the nearest one on it or above it.
const PointerReceiver* ReceiverOf(const GameObject* object) {
    for (const GameObject* o = object; o != nullptr; o = o->parent()) {
        for (const auto& c : o->components()) {
            const auto* r = dynamic_cast<const PointerReceiver*>(c.get());
            if (r != nullptr && r->isActiveAndEnabled()) {
                return r;
            }
        }
    }
    return nullptr;
}

Rect Union(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width);
    const float top = std::max(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

Rect Intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::min(a.y + a.height, b.y + b.height);
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

// The rectangle over everything under `root` that catches touches for `receiver`.
bool CatchingArea(const GameObject* root, const PointerReceiver* receiver, Rect& area, bool& any) {
    if (!root->activeInHierarchy()) {
        return any;
    }
    for (const auto& c : root->components()) {
        const auto* g = dynamic_cast<const Graphic*>(c.get());
        if (g != nullptr && g->enabled() && g->raycastTarget && !g->IsWorld() &&
            ReceiverOf(root) == receiver) {
            const Rect r = g->TouchRect();
            if (r.width > 0.0f && r.height > 0.0f) {
                area = any ? Union(area, r) : r;
                any = true;
            }
        }
    }
    for (const auto& child : root->children()) {
        CatchingArea(child.get(), receiver, area, any);
    }
    return any;
}

// A list's windows the control lies in.
std::vector<Rect> MasksOver(const GameObject* object) {
    std::vector<Rect> masks;
    for (const GameObject* o = object->parent(); o != nullptr; o = o->parent()) {
        const auto* mask = o->GetComponent<RectMask>();
        if (mask != nullptr && mask->enabled()) {
            masks.push_back(mask->ScreenRect());
        }
    }
    return masks;
}

// Whether a finger presses it: not a list's window (which takes the drags between its rows,
// the rows being what is pressed), nor a control that takes no input (a progress bar).
bool Pressable(const PointerReceiver* receiver) {
    if (dynamic_cast<const ScrollView*>(receiver) != nullptr) {
        return false;
    }
    if (const auto* b = dynamic_cast<const Button*>(receiver)) {
        return b->interactable;
    }
    if (const auto* s = dynamic_cast<const Slider*>(receiver)) {
        return s->interactable;
    }
    if (const auto* f = dynamic_cast<const InputField*>(receiver)) {
        return f->interactable;
    }
    return true;
}

// The popup an object lies in; null outside every popup.
const GameObject* PopupOf(const GameObject* object) {
    if (PopupManager::instance == nullptr) {
        return nullptr;
    }
    for (const GameObject* o = object; o != nullptr; o = o->parent()) {
        for (const WeakRef<GameObject>& slot : PopupManager::instance->popupObjects) {
            if (slot.get() == o) {
                return o;
            }
        }
    }
    return nullptr;
}

// Where touches across `area` go, on a grid of n x n points from edge to edge (inset by a
// hair so that an edge shared with a neighbour counts as neither's).
struct Touches {
    int own = 0;
    const GameObject* elsewhere = nullptr;
    // Some went to another popup, opened over the control's.
    bool underAnotherPopup = false;
};
Touches Sample(Runtime& rt, const Rect& area, int n, const PointerReceiver* receiver) {
    Touches t;
    const GameObject* popup = PopupOf(receiver->gameObject());
    EventSystem& events = rt.events();
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const float fx = n == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(n - 1);
            const float fy = n == 1 ? 0.5f : static_cast<float>(j) / static_cast<float>(n - 1);
            const Vec2 p(area.x + 0.5f + fx * (area.width - 1.0f), area.y + 0.5f + fy * (area.height - 1.0f));
            if (events.Raycast(p) == receiver) {
                ++t.own;
                continue;
            }
            const GameObject* taker = events.RaycastObject(p);
            t.elsewhere = t.elsewhere != nullptr ? t.elsewhere : taker;
            const GameObject* over = taker != nullptr ? PopupOf(taker) : nullptr;
            t.underAnotherPopup = t.underAnotherPopup || (over != nullptr && over != popup);
        }
    }
    return t;
}

// Whether the object is on its way in or out: it, or an object above it, is scaled down
// by a tween that runs.
bool OnItsWay(Runtime& rt, const GameObject* object) {
    for (const GameObject* o = object; o != nullptr; o = o->parent()) {
        if ((o->localScale.x < 1.0f || o->localScale.y < 1.0f) && rt.tweens().CountFor(o) > 0) {
            return true;
        }
    }
    return false;
}

bool Visible(const Text* t, const Runtime& rt) {
    if (t == nullptr || !t->enabled() || t->color.a <= 0.01f ||
        t->text.find_first_not_of(" \n") == std::string::npos) {
        return false;
    }
    const Rect r = t->ScreenRect();
    const Rect screen{0.0f, 0.0f, static_cast<float>(rt.screenWidth()),
                      static_cast<float>(rt.screenHeight())};
    return r.width > 0.0f && r.height > 0.0f && t->gameObject()->size.y > 0.0f &&
           Intersection(r, screen).width > 0.0f && Intersection(r, screen).height > 0.0f;
}

// Each text on the screen with what the watch saw of it when it was drawn.
template <class Fn>
void ForEachDrawnText(const Runtime& rt, const TextWatch& watch, Fn&& fn) {
    rt.ForEachObject(true, [&](GameObject* o) {
        const Text* t = o->GetComponent<Text>();
        if (!Visible(t, rt)) {
            return false;
        }
        const TextWatch::Drawn* drawn = watch.Find(t->text, t->ScreenRect());
        if (drawn != nullptr && !drawn->background.empty()) {
            fn(o, *t, *drawn);
        }
        return false;
    });
}

}  // namespace

float ScreenRules::CssPerPixel(const Runtime& rt) {
    return kPhoneWidth / static_cast<float>(rt.screenWidth());
}

std::vector<ScreenRules::Problem> ScreenRules::TouchTargets(Runtime& rt) {
    std::vector<Problem> problems;
    const float css = CssPerPixel(rt);
    const float side = kMinTouch / css;
    const Rect screen{0.0f, 0.0f, static_cast<float>(rt.screenWidth()),
                      static_cast<float>(rt.screenHeight())};
    rt.ForEachObject(true, [&](GameObject* o) {
        for (const auto& c : o->components()) {
            const auto* receiver = dynamic_cast<const PointerReceiver*>(c.get());
            if (receiver == nullptr || !receiver->isActiveAndEnabled() || !Pressable(receiver)) {
                continue;
            }
            Rect area;
            bool any = false;
            if (!CatchingArea(o, receiver, area, any)) {
                continue;
            }
            area = Intersection(area, screen);
            const std::vector<Rect> masks = MasksOver(o);
            const bool scrolledOut =
                std::any_of(masks.begin(), masks.end(), [&](const Rect& m) { return !Inside(area, m); });
            if (area.width <= 0.0f || area.height <= 0.0f || scrolledOut || OnItsWay(rt, o)) {
                continue;  // not where a finger can reach it now, or growing in
            }
            const Touches reach = Sample(rt, area, 7, receiver);
            if (reach.own == 0 || reach.underAnotherPopup) {
                continue;  // under a popup: the one over it is answered first
            }
            if (area.width < side - 0.5f || area.height < side - 0.5f) {
                problems.push_back({ObjectPath(o), "takes touches over " + Css(area.width * css) + "x" +
                                                       Css(area.height * css) + " CSS px, under " +
                                                       Css(kMinTouch) + "x" + Css(kMinTouch)});
                continue;
            }
            // A square of the smallest size, tried at the middle, the corners and the middles
            // of the edges of the area, must be the control's alone.
            const std::array<float, 3> xs{area.x + (area.width - side) * 0.5f, area.x,
                                          area.x + area.width - side};
            const std::array<float, 3> ys{area.y + (area.height - side) * 0.5f, area.y,
                                          area.y + area.height - side};
            const GameObject* taker = nullptr;
            bool found = false;
            for (float x : xs) {
                for (float y : ys) {
                    const Touches t = Sample(rt, Rect{x, y, side, side}, 5, receiver);
                    found = found || t.elsewhere == nullptr;
                    taker = taker != nullptr ? taker : t.elsewhere;
                }
            }
            if (!found) {
                problems.push_back({ObjectPath(o), "has no " + Css(kMinTouch) + "x" + Css(kMinTouch) +
                                                       " CSS px of touches its own: " +
                                                       (taker != nullptr ? ObjectPath(taker) : "nothing") +
                                                       " takes some of each"});
            }
        }
        return false;
    });
    return problems;
}

std::vector<ScreenRules::Problem> ScreenRules::TextSizes(Runtime& rt, const TextWatch& watch) {
    std::vector<Problem> problems;
    const float css = CssPerPixel(rt);
    ForEachDrawnText(rt, watch, [&](const GameObject* o, const Text& t, const TextWatch::Drawn& drawn) {
        const float size = static_cast<float>(drawn.pixelSize) * css;
        if (size < kMinText - 0.001f && !OnItsWay(rt, o)) {
            problems.push_back({ObjectPath(o), "\"" + t.text + "\" is drawn at " + Css(size) + " CSS px (" +
                                                   std::to_string(drawn.pixelSize) + " px), under " +
                                                   Css(kMinText)});
        }
    });
    return problems;
}

std::vector<ScreenRules::Problem> ScreenRules::Contrasts(Runtime& rt, const TextWatch& watch) {
    std::vector<Problem> problems;
    ForEachDrawnText(rt, watch, [&](const GameObject* o, const Text& t, const TextWatch::Drawn& drawn) {
        // A figure fading away as it floats off is on its way out. A text that breathes (its
        // opacity sinking and rising) is read at its full colour: the ground under its
        // letters is what it was before them, whatever their opacity.
        if (rt.tweens().CountFor(&t) > 0) {
            return;
        }
        const float ink = TextWatch::Luminance(t.color.r, t.color.g, t.color.b);
        std::vector<float> contrasts;
        contrasts.reserve(drawn.background.size());
        for (float ground : drawn.background) {
            contrasts.push_back(TextWatch::Contrast(ink, ground));
        }
        const std::size_t at = static_cast<std::size_t>(
            std::floor(static_cast<float>(contrasts.size()) * (1.0f - kContrastShare)));
        std::nth_element(contrasts.begin(), contrasts.begin() + static_cast<std::ptrdiff_t>(at),
                         contrasts.end());
        const float contrast = contrasts[at];
        if (contrast < kMinContrast) {
            problems.push_back({ObjectPath(o), "\"" + t.text + "\" has a contrast of " + Css(contrast) +
                                                   ":1 with what lies under it, under " + Css(kMinContrast) +
                                                   ":1"});
        }
    });
    return problems;
}

}  // namespace fry::testing
