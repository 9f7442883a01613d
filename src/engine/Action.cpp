/*
 * Ties callbacks to an owner's lifetime and compares them by identity. The factories store the
 * function, a weak life token and a fresh id; Invoke checks the token before running anything.
 */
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

}  // namespace fry
