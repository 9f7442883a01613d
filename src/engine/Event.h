#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace fry {

// A value-changed event of a UI element: listeners that take the new value. A listener
// bound to an object is skipped (and dropped) once the object is gone.
template <class... Args>
class Event {
  public:
    using Fn = std::function<void(Args...)>;

    void AddListener(GameObject* owner, Fn fn) {
        listeners_.push_back(
            {std::move(fn), owner ? owner->LifeToken() : std::weak_ptr<const bool>{}, owner != nullptr});
    }
    void AddListener(Component* owner, Fn fn) {
        AddListener(owner ? owner->gameObject() : nullptr, std::move(fn));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) {
        std::erase_if(listeners_, [](const Entry& e) { return e.hasOwner && e.life.expired(); });
        // A listener may add listeners or invoke the event again; walk a copy.
        auto copy = listeners_;
        for (auto& e : copy) {
            if (!e.hasOwner || !e.life.expired()) {
                e.fn(args...);
            }
        }
    }

  private:
    struct Entry {
        Fn fn;
        std::weak_ptr<const bool> life;
        bool hasOwner;
    };
    std::vector<Entry> listeners_;
};

}  // namespace fry
