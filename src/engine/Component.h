#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/Action.h"
#include "engine/Routine.h"
#include "engine/UpdateList.h"

namespace fry {

class GameObject;
class Runtime;

// A behaviour attached to a GameObject. The runtime calls the hooks in this order:
// Awake (once, when the object is first active), OnEnable (each time it becomes active,
// inside the call that activates it), Start (once, before the first Update), then Update
// and FixedUpdate while active, OnDisable when it stops being active, and OnDestroy when
// the object is destroyed at the end of the frame.
class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base hooks do nothing; once one of them has run, the frame loop stops calling it
    // for this component, so components without a per-frame step cost nothing per frame.
    virtual void Update() { hasNoUpdate_ = true; }
    virtual void FixedUpdate() { hasNoFixedUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    GameObject* gameObject() const { return gameObject_; }

    // The engine's families of components that walks over a whole scene look for (the
    // pointer's raycast, the drawing, the canvas above an object). The root class of each
    // declares kFamily and FamilyRoot and joins in its constructor, so that telling one is
    // a bit test instead of a dynamic_cast.
    enum Family : std::uint8_t { kGraphic = 1, kPointerReceiver = 2, kRectMask = 4, kCanvas = 8 };
    template <class T>
    static constexpr bool kIsFamilyRoot = requires {
        T::kFamily;
        requires std::is_same_v<typename T::FamilyRoot, T>;
    };
    // The component as a T, or null: dynamic_cast's answer, a bit test for a family's root.
    template <class T>
    T* As() {
        if constexpr (kIsFamilyRoot<T>) {
            return (families_ & T::kFamily) != 0 ? static_cast<T*>(this) : nullptr;
        } else {
            return dynamic_cast<T*>(this);
        }
    }
    template <class T>
    const T* As() const {
        return const_cast<Component*>(this)->As<T>();
    }

    // A disabled component gets no Start, Update or FixedUpdate; its object stays as it is.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    bool IsRoutineRunning(RoutineHandle handle) const;

    template <class T>
    T* GetComponent() const;

    // An action on one of this component's own methods.
    template <class C>
    Action MakeAction(void (C::*method)()) {
        return Action::Method(static_cast<C*>(this), method);
    }

  protected:
    // For a component whose per-frame steps only change what is seen: a runtime that shows
    // no view (RuntimeServices::showView) gives it no Update and no FixedUpdate at all. Its
    // other hooks run as ever. Call it in the constructor.
    void UpdatesOnlyTheView() { viewOnly_ = true; }
    // For the root class of a family (see Family): call it in the constructor.
    void JoinFamily(Family family) { families_ = static_cast<std::uint8_t>(families_ | family); }
    // For a class with many instances that each step every frame (the figures on the
    // street): consecutive entries of the frame's Update walk that are of class T are
    // stepped by one loop that calls T::Update directly (define it inline), in the same
    // order, instead of one call through the table each. Call it in T's constructor.
    template <class T>
    void UpdatesInRuns() {
        runUpdate_ = &UpdateList::UpdateRun<T>;
    }

  private:
    friend class GameObject;
    friend class Runtime;
    friend class UpdateList;

    GameObject* gameObject_ = nullptr;
    std::size_t (*runUpdate_)(UpdateList&, std::size_t, std::size_t) = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable yet
    bool pendingStart_ = false;
    bool hasNoUpdate_ = false;
    bool hasNoFixedUpdate_ = false;
    bool viewOnly_ = false;
    std::uint8_t families_ = 0;
    std::size_t updateSlot_ = static_cast<std::size_t>(-1);
    std::size_t fixedSlot_ = static_cast<std::size_t>(-1);
};

}  // namespace fry

#include "engine/GameObject.h"

namespace fry {
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T>
std::size_t UpdateList::UpdateRun(UpdateList& list, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        Component* entry = list.items_[i];
        if (entry == nullptr) {
            continue;
        }
        // The next kind ends the run before its entry could be taken for a T.
        if (entry->runUpdate_ != &UpdateRun<T>) {
            return i;
        }
        T* c = static_cast<T*>(entry);
        if (c->started_) {
            c->T::Update();
        }
    }
    return to;
}

template <class T>
T* ComponentAs(Component* component) {
    return component->As<T>();
}
}  // namespace fry
