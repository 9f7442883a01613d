#pragma once

#include <memory>

#include "engine/GameObject.h"

namespace fry {

// A reference to an object or component that reads as null once its object is destroyed.
template <class T>
class WeakRef {
  public:
    WeakRef() = default;
    WeakRef(T* target) { Reset(target); }  // NOLINT: implicit on purpose, like a pointer

    void Reset(T* target = nullptr) {
        ptr_ = target;
        if (target != nullptr) {
            life_ = ObjectOf(target)->LifeToken();
        } else {
            life_.reset();
        }
    }
    T* get() const { return (ptr_ != nullptr && !life_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

  private:
    static const GameObject* ObjectOf(const GameObject* o) { return o; }
    template <class C>
    static const GameObject* ObjectOf(const C* c) {
        return c->gameObject();
    }

    T* ptr_ = nullptr;
    std::weak_ptr<const bool> life_;
};

}  // namespace fry
