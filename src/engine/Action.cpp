#include "engine/Action.h"

#include <atomic>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace fry {
namespace {
std::uint64_t NextActionId() {
    // Counting starts at 1, so 0 stays the id of actions that never drew one.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}
}  // namespace

Action Action::Bind(GameObject* owner, std::function<void()> fn) {
    Action a;
    a.fn_ = std::move(fn);
    a.BindOwner(owner);
    a.id_ = NextActionId();
    return a;
}

Action Action::Bind(Component* owner, std::function<void()> fn) {
    Action a;
    a.fn_ = std::move(fn);
    a.BindOwner(owner);
    a.id_ = NextActionId();
    return a;
}

Action Action::Free(std::function<void()> fn) {
    Action a;
    a.fn_ = std::move(fn);
    a.id_ = NextActionId();
    return a;
}

void Action::BindOwner(Component* component) {
    if (component != nullptr) {
        BindOwner(component->gameObject());
    }
}

void Action::BindOwner(GameObject* object) {
    // A null owner leaves hasOwner_ false, so the action is never reported gone, as with Free.
    if (object != nullptr) {
        owner_ = object->LifeToken();
        hasOwner_ = true;
    }
}

bool Action::Invoke() const {
    if (!IsLive()) {
        return false;
    }
    // Copy first: the callback may replace or clear the very action that runs it.
    if (call_ != nullptr) {
        const auto call = call_;
        const void* target = target_;
        const auto method = methodKey_;
        call(target, method);
        return true;
    }
    auto fn = fn_;
    fn();
    return true;
}

bool Action::operator==(const Action& other) const {
    if (IsEmpty() || other.IsEmpty()) {
        return IsEmpty() && other.IsEmpty();
    }
    // Method() actions draw no id, so the component and the method's bytes decide.
    if (target_ != nullptr || other.target_ != nullptr) {
        return target_ == other.target_ && methodKey_ == other.methodKey_;
    }
    return id_ == other.id_;
}

Action::Key Action::key() const {
    // Equality compares the target and the method whenever either action has a target, and
    // the registration number otherwise: the key holds the same and nothing else.
    Key key;
    if (IsEmpty()) {
        return key;
    }
    if (target_ != nullptr) {
        key.target = target_;
        static_assert(sizeof(key.method) == sizeof(methodKey_));
        std::memcpy(key.method, methodKey_.data(), sizeof(key.method));
        return key;
    }
    key.id = id_;
    return key;
}

std::size_t Action::KeyHash::operator()(const Key& key) const {
    // The target's address and the registration number tell most keys apart; the method
    // mixes in for the actions of one component.
    std::uint64_t h = reinterpret_cast<std::uintptr_t>(key.target) ^ key.id ^ (key.method[0] << 1);
    h *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

}  // namespace fry
