/*
 * Keeps a tree of objects in which a parent, or the runtime's root list, owns each object through
 * a unique_ptr. Moving an object takes that pointer out of one list and puts it in another, then
 * refits the local transform and the active state to the new parent. World position and scale are
 * not stored but worked out by walking up the parents. An activation change first updates the
 * flags of the whole affected subtree, and only then is the runtime told which objects changed.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <iterator>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace fry {

GameObject::GameObject(Runtime& runtime, std::string objectName)
    : name(std::move(objectName)), runtime_(&runtime), life_(std::make_shared<const bool>(true)) {}

GameObject::~GameObject() {
    // Expire the life token first: anything that looks at it during teardown sees the
    // object as gone.
    life_.reset();
    // Children go before this object's own components, so those components still exist while the
    // subtree is torn down.
    children_.clear();
    components_.clear();
}

void GameObject::ChangeActive(bool value) {
    activeSelf_ = value;
    // A root has no parent to hold it back, so it counts as having an active one.
    PropagateActive(parent_ == nullptr || parent_->activeInHierarchy_);
}

void GameObject::CollectActivationChange(bool parentActive, std::vector<GameObject*>& becameActive,
                                         std::vector<GameObject*>& becameInactive) {
    const bool now = parentActive && activeSelf_;
    // An unchanged object ends the descent: a child switched off by its own flag stays off when
    // its parent turns on, and so does all below it.
    if (now == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = now;
    (now ? becameActive : becameInactive).push_back(this);
    // The object is listed before its children, so both lists run from parent to child.
    for (auto& child : children_) {
        child->CollectActivationChange(now, becameActive, becameInactive);
    }
}

void GameObject::PropagateActive(bool parentActive) {
    // A move that changes nothing here changes nothing below (a pooled figure parked or
    // handed out keeps its state through the reparenting).
    if ((parentActive && activeSelf_) == activeInHierarchy_) {
        return;
    }
    Runtime::ActivationLists lists(*runtime_);
    CollectActivationChange(parentActive, lists.up(), lists.down());
    runtime_->OnObjectActivation(lists.up(), lists.down());
}

// Leaves parent_ as it was; the caller must store the returned pointer, or the object is
// destroyed, and set the new parent.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    auto& list = parent_ != nullptr ? parent_->children_ : runtime_->roots_;
    // From the back: the objects that come and go (pooled ones) are mostly the latest added.
    auto it = std::find_if(list.rbegin(), list.rend(), [this](const auto& p) { return p.get() == this; });
    if (it == list.rend()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> self = std::move(*it);
    // The base of a reverse iterator lies one element further on, so it is stepped once to erase
    // the emptied slot itself.
    list.erase(std::next(it).base());
    return self;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) {
        return;
    }
    // The walk starts at newParent itself, so making an object its own parent is refused too.
    for (GameObject* p = newParent; p != nullptr; p = p->parent_) {
        if (p == this) {
            Log::Error("SetParent: '" + name + "' cannot become a child of its own descendant");
            return;
        }
    }
    // Both walk up to the root: only when the object keeps them.
    const Vec3 worldPos = worldPositionStays ? position() : Vec3();
    const Vec3 worldScale = worldPositionStays ? lossyScale() : Vec3();
    std::unique_ptr<GameObject> self = DetachFromParent();
    if (!self) {
        return;
    }
    // Must change before SetPosition below, which converts through parent_.
    parent_ = newParent;
    isRoot_ = newParent == nullptr;
    if (newParent != nullptr) {
        newParent->children_.push_back(std::move(self));
        surviveLoads_ = false;
    } else {
        runtime_->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        const Vec3 ps = newParent != nullptr ? newParent->lossyScale() : Vec3(1, 1, 1);
        // World scale 6 under a parent scaled 2 gives local scale 3. An axis on which the parent's
        // scale is 0 can't be divided and keeps its local value.
        localScale = Vec3(ps.x != 0.0f ? worldScale.x / ps.x : localScale.x,
                          ps.y != 0.0f ? worldScale.y / ps.y : localScale.y,
                          ps.z != 0.0f ? worldScale.z / ps.z : localScale.z);
    }
    // Comes last, so that the runtime is told of the change with the object already in its new
    // place.
    PropagateActive(newParent == nullptr || newParent->activeInHierarchy_);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)].get();
}

// An empty path returns this object itself. Among children of the same name the first wins, with
// no return to the others if the rest of the path fails there.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : at->children_) {
            if (c->name == part) {
                next = c.get();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ != nullptr ? parent_->children_ : runtime_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GameObject::SetAsLastSibling() {
    auto& list = parent_ != nullptr ? parent_->children_ : runtime_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it != list.end()) {
        // Moves this object to the end while the others keep their order: A, B, C becomes B, C, A
        // for A.
        std::rotate(it, it + 1, list.end());
    }
}

void GameObject::SetAsFirstSibling() {
    auto& list = parent_ != nullptr ? parent_->children_ : runtime_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it != list.end()) {
        std::rotate(list.begin(), it, it + 1);
    }
}

Vec3 GameObject::position() const {
    if (parent_ == nullptr) {
        return localPosition;
    }
    // The inverse of SetPosition: a parent at 10 with scale 2 puts local 3 at 16.
    return parent_->position() + parent_->lossyScale().Scaled(localPosition);
}

void GameObject::SetPosition(Vec3 world) {
    if (parent_ == nullptr) {
        localPosition = world;
        return;
    }
    const Vec3 pp = parent_->position();
    const Vec3 ps = parent_->lossyScale();
    const Vec3 d = world - pp;
    localPosition =
        Vec3(ps.x != 0.0f ? d.x / ps.x : localPosition.x, ps.y != 0.0f ? d.y / ps.y : localPosition.y,
             ps.z != 0.0f ? d.z / ps.z : localPosition.z);
}

Vec3 GameObject::lossyScale() const {
    if (parent_ == nullptr) {
        return localScale;
    }
    return parent_->lossyScale().Scaled(localScale);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set before the runtime hears of the component, so it can already reach its
    // object.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    runtime_->OnComponentAdded(raw);
}

}  // namespace fry
