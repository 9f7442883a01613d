/*
 * Turns input events into calls on pointer receivers and on the focused text field. Process is the
 * entry: a pointer position goes through a raycast, screen canvases before the world, and the
 * object hit is resolved to a receiver on itself or an ancestor. The hovered, pressed and focused
 * receivers are kept between events, and together they decide who gets enter, exit, drag and
 * click. Callbacks can change that state, so it is generally updated before a callback runs and
 * compared again afterwards.
 */
#include "engine/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/InputField.h"
#include "engine/PointerReceiver.h"
#include "engine/RectMask.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"

namespace fry {
namespace {
// One enabled raycast target on the object is enough. World graphics are passed over here; world
// objects are hit through their colliders in RaycastWorld.
bool CatchesPointer(const GameObject* o, Vec2 p) {
    for (const auto& c : o->components()) {
        const auto* g = c->As<Graphic>();
        if (g != nullptr && g->enabled() && g->raycastTarget && !g->IsWorld() && g->TouchRect().Contains(p)) {
            return true;
        }
    }
    return false;
}

// Whether a mask on the object keeps the point away from its children.
bool MaskedAway(const GameObject* o, Vec2 p) {
    const auto* mask = o->GetComponent<RectMask>();
    return mask != nullptr && mask->enabled() && !mask->ScreenRect().Contains(p);
}

// The active objects in drawing order, leaving out those a mask hides at the point.
void CollectPreOrder(GameObject* o, Vec2 p, std::vector<GameObject*>& out) {
    // An inactive object cuts off its whole subtree.
    if (!o->activeInHierarchy()) {
        return;
    }
    out.push_back(o);
    // The object is already in the list at this point, so a mask's own graphic can still be hit
    // outside the mask; only its descendants are dropped.
    if (MaskedAway(o, p)) {
        return;
    }
    for (const auto& child : o->children()) {
        CollectPreOrder(child.get(), p, out);
    }
}

// The distance, in screen pixels, a press must travel before it counts as a drag.
float DragThreshold(const Runtime& rt) {
    // Scales with the screen's width: 16 pixels at 1080 wide, 8 at 540.
    return 16.0f * static_cast<float>(rt.screenWidth()) / 1080.0f;
}
}  // namespace

// Climbs from the object itself to the root, so a press on a label inside a button finds the
// button. Disabled receivers are passed over and the climb goes on.
PointerReceiver* EventSystem::ReceiverFor(GameObject* object) {
    for (GameObject* o = object; o != nullptr; o = o->parent()) {
        for (const auto& c : o->components()) {
            auto* r = c->As<PointerReceiver>();
            if (r != nullptr && r->isActiveAndEnabled()) {
                return r;
            }
        }
    }
    return nullptr;
}

GameObject* EventSystem::RaycastUi(Vec2 screen, bool& blocked) const {
    blocked = false;
    std::vector<Canvas*> roots;
    for (Canvas* c : runtime_.canvases()) {
        // Nested canvases are reached as children of their root, and world-space ones compete in
        // RaycastWorld.
        if (c->IsRoot() && !c->IsWorldSpace() && c->isActiveAndEnabled()) {
            roots.push_back(c);
        }
    }
    // Topmost first: higher sorting order, then the later canvas.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    for (Canvas* canvas : roots) {
        scratch_.clear();
        CollectPreOrder(canvas->gameObject(), screen, scratch_);
        // Walked backwards, because what is drawn later lies on top: children come before their
        // parent, later siblings before earlier ones.
        for (auto it = scratch_.rbegin(); it != scratch_.rend(); ++it) {
            if (CatchesPointer(*it, screen)) {
                blocked = true;
                return *it;
            }
        }
    }
    return nullptr;
}

GameObject* EventSystem::RaycastWorld(Vec2 screen) const {
    const Vec3 w = Camera::WorldFromScreen(Vec3(screen.x, screen.y, 0.0f));
    GameObject* best = nullptr;
    int bestOrder = 0;
    float bestZ = 0.0f;
    auto consider = [&](GameObject* o, int order, float z) {
        // Higher order wins whatever the depth: order 2 at z 5 beats order 1 at z 0. At equal
        // order the smaller z wins, and on a full tie the later candidate, so a canvas beats a
        // collider because canvases are considered second.
        if (best == nullptr || order > bestOrder || (order == bestOrder && z <= bestZ)) {
            best = o;
            bestOrder = order;
            bestZ = z;
        }
    };
    for (BoxCollider2D* c : runtime_.colliders()) {
        if (!c->isActiveAndEnabled() || !c->WorldRect().Contains(Vec2(w.x, w.y))) {
            continue;
        }
        GameObject* o = c->gameObject();
        const auto* sr = o->GetComponent<SpriteRenderer>();
        // A collider without a sprite competes at order 0.
        consider(o, sr != nullptr ? sr->sortingOrder : 0, o->position().z);
    }
    for (Canvas* c : runtime_.canvases()) {
        if (!c->IsRoot() || !c->IsWorldSpace() || !c->isActiveAndEnabled()) {
            continue;
        }
        scratch_.clear();
        CollectPreOrder(c->gameObject(), screen, scratch_);
        for (auto it = scratch_.rbegin(); it != scratch_.rend(); ++it) {
            if (CatchesPointer(*it, screen)) {
                // The canvas competes as a whole, with its own order and z; only its topmost hit
                // element is offered.
                consider(*it, c->sortingOrder, c->gameObject()->position().z);
                break;
            }
        }
    }
    return best;
}

// Gives the object hit, whether or not anything on it or above it receives the pointer.
GameObject* EventSystem::RaycastObject(Vec2 screen) const {
    bool blocked = false;
    if (GameObject* ui = RaycastUi(screen, blocked)) {
        return ui;
    }
    return RaycastWorld(screen);
}

PointerReceiver* EventSystem::Raycast(Vec2 screen) const {
    bool blocked = false;
    if (GameObject* ui = RaycastUi(screen, blocked)) {
        // A UI hit ends the search even when no receiver is found, so a plain panel shields the
        // world behind it.
        return ReceiverFor(ui);
    }
    if (GameObject* world = RaycastWorld(screen)) {
        return ReceiverFor(world);
    }
    return nullptr;
}

void EventSystem::Focus(InputField* field) {
    InputField* old = focused_.get();
    if (old == field) {
        return;
    }
    focused_.Reset(field);
    // Clearing the focus leaves lastFocused_ on the field that had it.
    if (field != nullptr) {
        lastFocused_.Reset(field);
    }
    // The old field loses its unfinished composition only after the focus has moved, so code run
    // from there already sees the new state.
    if (old != nullptr) {
        old->SetComposition("");
    }
}

void EventSystem::UpdateHover(Vec2 position) {
    PointerReceiver* now = Raycast(position);
    PointerReceiver* before = hovered_.get();
    if (now == before) {
        return;
    }
    const PointerEventData data{position, pressPosition_};
    // Stored before the callbacks, so that a raycast or hover change made inside OnPointerExit
    // starts from the new state. The enter is sent only if that callback left the hover on the
    // same receiver.
    hovered_.Reset(now);
    if (before != nullptr) {
        before->OnPointerExit(data);
    }
    if (now != nullptr && hovered_.get() == now) {
        now->OnPointerEnter(data);
    }
}

// Handles a press and release alone: no hover tracking, no drag and no change of focus. Moves of
// such a finger do nothing.
void EventSystem::SecondFinger(const InputEvent& event) {
    const PointerEventData data{event.position, event.position};
    if (event.type == InputEvent::Type::PointerDown) {
        PointerReceiver* target = Raycast(event.position);
        // On what the first finger holds, it is the first finger's still.
        if (target == nullptr || target == pressed_.get()) {
            return;
        }
        secondPressed_.Reset(target);
        target->OnPointerDown(data);
    } else if (event.type == InputEvent::Type::PointerUp) {
        PointerReceiver* target = secondPressed_.get();
        secondPressed_.Reset(nullptr);
        if (target == nullptr) {
            return;
        }
        target->OnPointerUp(data);
        // Cast after OnPointerUp, so the target's released look decides whether the finger is
        // still on it.
        if (Raycast(event.position) == target) {
            target->OnPointerClick(data);
        }
        // A button marks itself hovered when pressed, so it needs an exit to drop that look,
        // unless the first pointer is over it too.
        if (target != hovered_.get()) {
            target->OnPointerExit(data);
        }
    }
}

void EventSystem::Process(const InputEvent& event) {
    if (event.finger != 0) {
        SecondFinger(event);
        return;
    }
    switch (event.type) {
        case InputEvent::Type::PointerMove: {
            UpdateHover(event.position);
            // Runs before OnDrag, so the very move that crosses the threshold already reaches the
            // new holder as a drag.
            HandOverDrag(event.position);
            if (PointerReceiver* p = pressed_.get()) {
                p->OnDrag({event.position, pressPosition_});
            }
            break;
        }
        case InputEvent::Type::PointerDown: {
            // Set before UpdateHover, which passes the press position on to enter and exit. The
            // hover is refreshed here because a touch may arrive with no move before it.
            pressPosition_ = event.position;
            UpdateHover(event.position);
            PointerReceiver* target = hovered_.get();
            pressed_.Reset(target);
            // Pressing anything but the focused field drops the focus. This comes before
            // OnPointerDown, so a focus taken inside that call is not undone.
            if (focused() != nullptr && static_cast<PointerReceiver*>(focused()) != target) {
                Focus(nullptr);
            }
            if (target != nullptr) {
                target->OnPointerDown({event.position, pressPosition_});
            }
            break;
        }
        case InputEvent::Type::PointerUp: {
            const PointerEventData data{event.position, pressPosition_};
            PointerReceiver* target = pressed_.get();
            pressed_.Reset(nullptr);
            // Released first, so that a pressed look (a button held smaller) has gone when
            // what lies under the pointer decides whether this is a click.
            if (target != nullptr) {
                target->OnPointerUp(data);
            }
            UpdateHover(event.position);
            // A click needs the release to be over the receiver that holds the press now.
            if (target != nullptr && hovered_.get() == target) {
                target->OnPointerClick(data);
            }
            // A lifted finger is over nothing.
            if (PointerReceiver* h = hovered_.get()) {
                // With the hover emptied, the next move over the same receiver sends it a fresh
                // enter.
                hovered_.Reset(nullptr);
                h->OnPointerExit(data);
            }
            break;
        }
        case InputEvent::Type::TextInput:
            // Without a focused field, text and keys are dropped here.
            if (InputField* f = focused()) {
                f->InsertText(event.text);
            }
            break;
        case InputEvent::Type::TextEditing:
            if (InputField* f = focused()) {
                f->SetComposition(event.text);
            }
            break;
        case InputEvent::Type::KeyDown:
            if (InputField* f = focused()) {
                const bool shift = runtime_.GetKey(KeyCode::Shift);
                switch (event.key) {
                    case KeyCode::Backspace:
                        f->Backspace();
                        break;
                    case KeyCode::Delete:
                        f->Delete();
                        break;
                    case KeyCode::Return:
                        f->Submit();
                        break;
                    case KeyCode::Left:
                        f->MoveCaret(InputField::CaretMove::Left, shift);
                        break;
                    case KeyCode::Right:
                        f->MoveCaret(InputField::CaretMove::Right, shift);
                        break;
                    case KeyCode::Home:
                        f->MoveCaret(InputField::CaretMove::Home, shift);
                        break;
                    case KeyCode::End:
                        f->MoveCaret(InputField::CaretMove::End, shift);
                        break;
                    case KeyCode::SelectAll:
                        f->SelectAll();
                        break;
                    default:
                        break;
                }
            }
            break;
        case InputEvent::Type::KeyUp:
            break;
        case InputEvent::Type::Wheel:
            Wheel(event.position, event.notches);
            break;
    }
}

void EventSystem::HandOverDrag(Vec2 position) {
    PointerReceiver* pressed = pressed_.get();
    // A receiver that takes drags itself keeps its press, which also ends the search on every move
    // after a hand-over.
    if (pressed == nullptr || pressed->TakesDrag()) {
        return;
    }
    const Vec2 moved = position - pressPosition_;
    const float threshold = DragThreshold(runtime_);
    // Squared lengths are compared. At 1080 wide the limit is 256: a move of (12, 10) gives 244
    // and stays a press, (12, 11) gives 265 and becomes a drag.
    if (moved.x * moved.x + moved.y * moved.y < threshold * threshold) {
        return;
    }
    PointerReceiver* taker = nullptr;
    // The nearest ancestor that takes drags wins; the pressed object itself is not searched.
    for (GameObject* o = pressed->gameObject()->parent(); o != nullptr && taker == nullptr; o = o->parent()) {
        for (const auto& c : o->components()) {
            auto* r = c->As<PointerReceiver>();
            if (r != nullptr && r->isActiveAndEnabled() && r->TakesDrag()) {
                taker = r;
                break;
            }
        }
    }
    if (taker == nullptr) {
        return;
    }
    // The press goes on as the list's: the button is let go and will see no click.
    const PointerEventData data{position, pressPosition_};
    pressed_.Reset(taker);
    pressed->OnPointerUp(data);
    // OnPointerUp may have changed the press, so the taker is told only if it still holds it. It
    // gets the original press position, so the distance already travelled counts in its first
    // drag.
    if (pressed_.get() == taker) {
        taker->OnPointerDown({pressPosition_, pressPosition_});
    }
}

void EventSystem::Wheel(Vec2 position, float notches) {
    if (!std::isfinite(notches) || notches == 0.0f) {
        return;
    }
    bool blocked = false;
    GameObject* under = RaycastUi(position, blocked);
    // The world is tried only when no UI was hit, as for a press.
    if (under == nullptr) {
        under = RaycastWorld(position);
    }
    const PointerEventData data{position, position};
    for (GameObject* o = under; o != nullptr; o = o->parent()) {
        for (const auto& c : o->components()) {
            auto* r = c->As<PointerReceiver>();
            // OnScroll returning false passes the wheel on to the next receiver outward, so an
            // inner one that does not use it leaves it to an outer one.
            if (r != nullptr && r->isActiveAndEnabled() && r->OnScroll(data, notches)) {
                return;
            }
        }
    }
}

}  // namespace fry
