#pragma once

#include <vector>

#include "engine/InputEvent.h"
#include "engine/WeakRef.h"

namespace fry {

class GameObject;
class InputField;
class PointerReceiver;
class Runtime;

// Routes pointer, key and text events: finds what is under the pointer and tells the
// receivers (see PointerReceiver), and feeds typed text to the focused input field.
class EventSystem {
  public:
    explicit EventSystem(Runtime& runtime) : runtime_(runtime) {}

    void Process(const InputEvent& event);

    // The object under a screen point: the topmost UI graphic that catches the pointer,
    // else the topmost world collider; null when nothing is there.
    GameObject* RaycastObject(Vec2 screen) const;
    // The receiver that would handle a pointer at that point (null when none, or when a
    // UI element without a handler covers the point).
    PointerReceiver* Raycast(Vec2 screen) const;

    InputField* focused() const { return focused_.get(); }
    // The field that had the focus last (it may have it now); null when none or gone.
    InputField* lastFocused() const { return lastFocused_.get(); }
    void Focus(InputField* field);
    // Whether a text field wants typed text (the window starts text input for it).
    bool WantsTextInput() const { return focused() != nullptr; }

  private:
    GameObject* RaycastUi(Vec2 screen, bool& blocked) const;
    GameObject* RaycastWorld(Vec2 screen) const;
    static PointerReceiver* ReceiverFor(GameObject* object);
    void UpdateHover(Vec2 position);
    // Hands a press that has started to drag over to the list it lies in (PointerReceiver).
    void HandOverDrag(Vec2 position);
    void Wheel(Vec2 position, float notches);
    // A second finger's press and lift (InputEvent::finger): a tap on what lies under it,
    // which leaves the first finger's press, hover and focus as they are.
    void SecondFinger(const InputEvent& event);

    Runtime& runtime_;
    WeakRef<PointerReceiver> hovered_;
    WeakRef<PointerReceiver> pressed_;
    WeakRef<PointerReceiver> secondPressed_;
    WeakRef<InputField> focused_;
    WeakRef<InputField> lastFocused_;
    Vec2 pressPosition_{};
    mutable std::vector<GameObject*> scratch_;
};

}  // namespace fry
