#pragma once

#include "engine/Component.h"
#include "engine/Vec2.h"

namespace fry {

struct PointerEventData {
    Vec2 position;       // where the pointer is now
    Vec2 pressPosition;  // where it went down
};

// A component that takes pointer events. The pointer goes to the topmost UI element (or,
// when no UI element is under it, the topmost world object with a collider); the event
// is handled by the nearest receiver on that object or above it. Up goes to the receiver
// that got the down; Click follows when the pointer is still over it. After a release the
// pointer leaves whatever it was over, as a finger does.
// A press that starts to drag on a receiver that takes no drags (a button) is handed to the
// nearest receiver above it that does (the list the button lies in), which then gets the
// down and the drag; the button is let go without a click. The wheel goes to the nearest
// receiver under the pointer, or above it, that scrolls.
class PointerReceiver : public Component {
  public:
    static constexpr Family kFamily = kPointerReceiver;
    using FamilyRoot = PointerReceiver;
    PointerReceiver() { JoinFamily(kFamily); }

    virtual bool TakesDrag() const { return false; }
    // The wheel turned over it; false when it does not scroll (the wheel goes further up).
    virtual bool OnScroll(const PointerEventData&, float /*notches*/) { return false; }

    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
};

}  // namespace fry
