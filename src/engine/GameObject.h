#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace fry {

class Component;
class Runtime;
// Component::As<T> (defined with Component).
template <class T>
T* ComponentAs(Component* component);

// An object of a scene: a name, a tag, an active flag, a place in the hierarchy, a
// transform and components. Objects in a canvas (UI) measure positions in reference
// pixels of the canvas; world objects in world units.
class GameObject {
  public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag;

    // Transform, relative to the parent.
    Vec3 localPosition{};
    Vec3 localScale{1.0f, 1.0f, 1.0f};
    // The rectangle of a UI object, in the parent's units, around its pivot.
    Vec2 size{100.0f, 100.0f};
    Vec2 pivot{0.5f, 0.5f};

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating runs Awake (the first time) and OnEnable of every component that becomes
    // active, inside this call; deactivating runs OnDisable and stops their routines.
    void SetActive(bool value) {
        // Many callers set the flag it already has every frame.
        if (activeSelf_ != value) {
            ChangeActive(value);
        }
    }

    GameObject* parent() const { return parent_; }
    // Keeps the world position and scale by default, as a reparent in the editor does.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    // A direct child by name, or a path of names separated by "/".
    GameObject* FindChild(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // World position and scale (for UI objects: screen pixels).
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        AttachComponent(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = ComponentAs<T>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) {
            return t;
        }
        for (const auto& child : children_) {
            if (includeInactive || child->activeSelf()) {
                if (auto* t = child->GetComponentInChildren<T>(includeInactive)) {
                    return t;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->parent_) {
            if (auto* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    // Destroy has been asked for; the object goes at the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested_; }
    // Expires when the object is destroyed; actions and weak references hold it.
    std::weak_ptr<const bool> LifeToken() const { return life_; }

    Runtime& runtime() const { return *runtime_; }

  private:
    friend class Runtime;
    GameObject(Runtime& runtime, std::string objectName);

    void AttachComponent(std::unique_ptr<Component> component);
    void ChangeActive(bool value);
    void PropagateActive(bool parentActive);
    void CollectActivationChange(bool parentActive, std::vector<GameObject*>& becameActive,
                                 std::vector<GameObject*>& becameInactive);
    std::unique_ptr<GameObject> DetachFromParent();

    Runtime* runtime_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const bool> life_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool surviveLoads_ = false;
    bool building_ = false;
    bool isRoot_ = true;
    std::uint64_t creationIndex_ = 0;
};

}  // namespace fry
