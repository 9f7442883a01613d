#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

namespace fry {

class GameObject;
class Component;

// A callback that knows its owning object. Once the owner has been destroyed the
// action reports it (OwnerGone) and running it does nothing, so broadcast lists
// can drop it. Two actions are equal when they are the same registration: copies
// of one Bind, or two Method() actions naming the same method of the same component.
class Action {
  public:
    Action() = default;

    // An action on a method of a component: equal to any other Method() action with
    // the same component and the same method, like a delegate to an instance method.
    // It holds no callable of its own (so making one allocates nothing): the method is
    // called through a function made for the component's class.
    template <class C>
    static Action Method(C* component, void (C::*method)()) {
        Action a;
        a.BindOwner(static_cast<Component*>(component));
        a.target_ = component;
        static_assert(sizeof(method) <= sizeof(a.methodKey_));
        std::memcpy(a.methodKey_.data(), &method, sizeof(method));
        a.call_ = &CallMethod<C>;
        return a;
    }

    // Any callable owned by an object; equal only to its own copies.
    static Action Bind(GameObject* owner, std::function<void()> fn);
    static Action Bind(Component* owner, std::function<void()> fn);
    // A callable without an owner (never reported gone); equal only to its own copies.
    static Action Free(std::function<void()> fn);

    explicit operator bool() const { return !IsEmpty(); }
    bool IsEmpty() const { return !fn_ && call_ == nullptr; }

    // True when the action had an owner that no longer exists.
    bool OwnerGone() const { return hasOwner_ && owner_.expired(); }
    // True when there is something to run: not empty and the owner still exists.
    bool IsLive() const { return !IsEmpty() && !OwnerGone(); }

    // Runs the callback when it is live; returns whether it ran.
    bool Invoke() const;
    void operator()() const { Invoke(); }

    bool operator==(const Action& other) const;

    // What makes two actions equal, as a value to look actions up by: equal keys exactly
    // when the actions are equal.
    struct Key {
        const void* target = nullptr;
        std::uint64_t method[2] = {0, 0};
        std::uint64_t id = 0;
        bool operator==(const Key& other) const {
            return target == other.target && method[0] == other.method[0] && method[1] == other.method[1] &&
                   id == other.id;
        }
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    Key key() const;

  private:
    template <class C>
    static void CallMethod(const void* target, const std::array<unsigned char, 16>& key) {
        void (C::*method)();
        std::memcpy(&method, key.data(), sizeof(method));
        (static_cast<C*>(const_cast<void*>(target))->*method)();
    }

    void BindOwner(Component* component);
    void BindOwner(GameObject* object);

    std::function<void()> fn_;
    std::weak_ptr<const bool> owner_;
    bool hasOwner_ = false;
    // Identity: either a unique registration number, or (target, method).
    std::uint64_t id_ = 0;
    const void* target_ = nullptr;
    std::array<unsigned char, 16> methodKey_{};
    void (*call_)(const void*, const std::array<unsigned char, 16>&) = nullptr;
};

}  // namespace fry
