#pragma once

#include <cstddef>
#include <map>
#include <stack>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Template.h"
#include "engine/WeakRef.h"

namespace fry {

class GameObject;

// Keeps idle copies of a fixed set of templates and hands them out by template name, so
// that objects coming and going many times a minute are not built and destroyed each time.
// Idle copies are inactive children of the scene object "poolingObjectGroup".
class ObjectPooler : public Component {
  public:
    static inline ObjectPooler* instance = nullptr;
    static constexpr std::string_view kGroupName = "poolingObjectGroup";

    // The templates served, in a fixed order; set by the scene before the pool wakes.
    std::vector<Template> poolingPrefab;
    // Idle copies by template name.
    std::map<std::string, std::stack<WeakRef<GameObject>>, std::less<>> prefabsList;
    // The objects out of the pool right now, found at once when they come back (a busy shop
    // returns thousands a minute). An object destroyed while out keeps its entry, which
    // no longer counts as that object, until the next sweep.
    std::unordered_map<const GameObject*, WeakRef<GameObject>> pooledObjects;

    // An active object made from the template of that name (reused when one is idle), at
    // the top level of the scene; nullptr when no template bears the name.
    GameObject* Instantiate(std::string_view objectName);
    // The same, handed out straight under `parent` (local position and scale kept as they
    // are), for callers that place it there anyway: one move instead of two.
    GameObject* Instantiate(std::string_view objectName, GameObject* parent);
    // Whether the object is out of the pool now.
    bool IsOut(const GameObject* object) const;
    // Takes back an object that the pool handed out; false (and nothing changed) for any
    // other object, for one already given back, or when the group object is missing.
    bool ReturnThePrefab(GameObject* object);

    // The template name of a copy: its name cut at the last "(".
    static std::string_view TemplateNameOf(std::string_view objectName);

    void Awake() override;
    void OnDestroy() override;

    static void ResetStatics();

  private:
    WeakRef<GameObject> group_;
    // The entries of objects destroyed while out go when the map grows past this.
    std::size_t sweepAt_ = 64;
    std::stack<WeakRef<GameObject>>& StackOf(std::string_view templateName);
};

}  // namespace fry
