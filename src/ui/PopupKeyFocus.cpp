/*
 * Walks the keyboard through a popup's controls in reading order and remembers the one reached.
 * Move asks Controls for the current list, picks the neighbour and passes it to Reach, which
 * records it, scrolls it into view, redirects typing and places the mark. reached_ may be empty,
 * so the methods reading it handle null. Keep drops a control that no longer belongs to the popup
 * or is switched off, and ButtonIn hands out the reached button only while it can be used.
 */
#include "ui/PopupKeyFocus.h"

#include <algorithm>
#include <iterator>

#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/InputField.h"
#include "engine/Runtime.h"
#include "engine/ScrollView.h"
#include "ui/FocusMark.h"

namespace fry {
namespace {

// True for the root itself as well as for anything below it.
bool Within(const GameObject* object, const GameObject* root) {
    for (const GameObject* o = object; o != nullptr; o = o->parent()) {
        if (o == root) {
            return true;
        }
    }
    return false;
}

// A control the keyboard may reach: shown, usable, and seen (an invisible touch area is not).
bool Reachable(const PointerReceiver* control) {
    if (!control->isActiveAndEnabled()) {
        return false;
    }
    if (const auto* button = dynamic_cast<const Button*>(control)) {
        // showsState is what tells a visible button from a bare touch area.
        return button->interactable && button->showsState;
    }
    if (const auto* field = dynamic_cast<const InputField*>(control)) {
        return field->interactable;
    }
    return false;
}

// Depth first, parent before children. An inactive object ends the descent, since nothing below it
// can be shown.
void Collect(GameObject* object, std::vector<PointerReceiver*>& out) {
    if (!object->activeInHierarchy()) {
        return;
    }
    for (const auto& component : object->components()) {
        if (auto* control = dynamic_cast<PointerReceiver*>(component.get());
            control != nullptr && Reachable(control)) {
            out.push_back(control);
        }
    }
    for (const auto& child : object->children()) {
        Collect(child.get(), out);
    }
}

}  // namespace

// Built afresh on each call, because controls can appear, move or become unusable between two key
// presses. A null popup gives an empty list.
std::vector<PointerReceiver*> PopupKeyFocus::Controls(GameObject* popup) {
    std::vector<PointerReceiver*> controls;
    if (popup == nullptr) {
        return controls;
    }
    Collect(popup, controls);
    struct Placed {
        PointerReceiver* control;
        Rect rect;
    };
    std::vector<Placed> placed;
    placed.reserve(controls.size());
    for (PointerReceiver* c : controls) {
        // Each rectangle is measured once, so both sorts work on the same fixed values.
        placed.push_back({c, Graphic::ScreenRectOf(c->gameObject())});
    }
    // Top edges first (y grows upward); then a line is the controls whose middle lies within
    // the height of its first one, read left to right.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.rect.y + a.rect.height > b.rect.y + b.rect.height;
    });
    // If the first control spans y 100 to 140, one at y 90 with height 40 has its middle at 110
    // and joins the line, while one at y 50 has its middle at 70 and starts the next. The end is
    // searched from the second entry, so each line holds at least one control and the loop
    // advances.
    for (auto line = placed.begin(); line != placed.end();) {
        const Rect first = line->rect;
        auto end = std::find_if(std::next(line), placed.end(), [&](const Placed& p) {
            const float middle = p.rect.y + p.rect.height * 0.5f;
            return middle < first.y || middle > first.y + first.height;
        });
        std::stable_sort(line, end, [](const Placed& a, const Placed& b) { return a.rect.x < b.rect.x; });
        line = end;
    }
    controls.clear();
    for (const Placed& p : placed) {
        controls.push_back(p.control);
    }
    return controls;
}

void PopupKeyFocus::Move(Runtime& rt, GameObject* popup, bool backwards) {
    const std::vector<PointerReceiver*> controls = Controls(popup);
    if (controls.empty()) {
        return;
    }
    const PointerReceiver* from = reached_.get();
    // With nothing reached yet, a field that already has the typing serves as the starting point,
    // so the first step leads on from it.
    if (from == nullptr) {
        from = rt.events().focused();
    }
    const auto at = std::find(controls.begin(), controls.end(), from);
    const auto count = static_cast<std::ptrdiff_t>(controls.size());
    std::ptrdiff_t next = 0;
    // An unknown or empty starting point enters the list at its near end: the first control going
    // forwards, the last going backwards.
    if (at == controls.end()) {
        next = backwards ? count - 1 : 0;
    } else {
        const std::ptrdiff_t here = std::distance(controls.begin(), at);
        // Going back adds count - 1 instead of subtracting 1, which keeps the sum from turning
        // negative. With 3 controls, back from 0 gives 2 % 3 = 2, and forward from 2 gives 3 % 3 =
        // 0.
        next = (here + (backwards ? count - 1 : 1)) % count;
    }
    Reach(rt, controls[static_cast<std::size_t>(next)]);
}

void PopupKeyFocus::Reach(Runtime& rt, PointerReceiver* control) {
    reached_.Reset(control);
    GameObject* object = control->gameObject();
    for (GameObject* o = object->parent(); o != nullptr; o = o->parent()) {
        if (auto* list = o->GetComponent<ScrollView>()) {
            // Scrolling comes before the mark is placed further down, since the mark takes its
            // position from where the control is on screen. Only the nearest list is scrolled.
            list->ScrollToShow(object);
            list->Refresh();
            break;
        }
    }
    // A field reached takes the typing; leaving one for a button ends its typing.
    auto* field = dynamic_cast<InputField*>(control);
    rt.events().Focus(field);
    if (FocusMark* m = mark.get()) {
        m->Mark(object);
    }
}

Button* PopupKeyFocus::ButtonIn(const GameObject* popup) const {
    auto* button = dynamic_cast<Button*>(reached_.get());
    // Tested again at the moment of use, because the button may have been disabled or hidden, or
    // another popup opened, since it was reached.
    if (button == nullptr || popup == nullptr || !Within(button->gameObject(), popup) || !Reachable(button)) {
        return nullptr;
    }
    return button;
}

void PopupKeyFocus::Keep(const GameObject* popup) {
    const PointerReceiver* control = reached_.get();
    // Nothing is reached any more, so a mark that still has a target is hidden.
    if (control == nullptr) {
        if (FocusMark* m = mark.get(); m != nullptr && m->target() != nullptr) {
            m->Mark(nullptr);
        }
        return;
    }
    // A control that is merely not interactable keeps its place here; ButtonIn is stricter and
    // refuses it.
    if (popup == nullptr || !Within(control->gameObject(), popup) || !control->isActiveAndEnabled()) {
        Forget();
    }
}

void PopupKeyFocus::Forget() {
    reached_.Reset();
    // Every fixed step while the pointer is held: the mark is touched only when it shows.
    if (FocusMark* m = mark.get();
        m != nullptr && (m->target() != nullptr || m->gameObject()->activeSelf())) {
        m->Mark(nullptr);
    }
}

}  // namespace fry
