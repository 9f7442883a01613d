#include "core/ObjectPooler.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace fry {

std::string_view ObjectPooler::TemplateNameOf(std::string_view objectName) {
    // A name without brackets is taken whole rather than failing.
    const std::size_t cut = objectName.rfind('(');
    return cut == std::string_view::npos ? objectName : objectName.substr(0, cut);
}

std::stack<WeakRef<GameObject>>& ObjectPooler::StackOf(std::string_view templateName) {
    auto it = prefabsList.find(templateName);
    if (it == prefabsList.end()) {
        it = prefabsList.emplace(std::string(templateName), std::stack<WeakRef<GameObject>>{}).first;
    }
    return it->second;
}

void ObjectPooler::Awake() {
    Runtime::RegisterStaticReset(&ObjectPooler::ResetStatics);
    instance = this;
    prefabsList.clear();
    pooledObjects.clear();
    Runtime& runtime = gameObject()->runtime();
    GameObject* group = runtime.Find(kGroupName);
    for (const Template& tmpl : poolingPrefab) {
        GameObject* copy = runtime.Instantiate(tmpl, group);
        if (copy == nullptr) {
            continue;
        }
        StackOf(TemplateNameOf(copy->name)).push(copy);
        copy->SetActive(false);
    }
}

void ObjectPooler::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void ObjectPooler::ResetStatics() {
    instance = nullptr;
}

GameObject* ObjectPooler::Instantiate(std::string_view objectName) {
    return Instantiate(objectName, nullptr);
}

GameObject* ObjectPooler::Instantiate(std::string_view objectName, GameObject* parent) {
    GameObject* object = nullptr;
    if (auto it = prefabsList.find(objectName); it != prefabsList.end()) {
        auto& idle = it->second;
        // Idle copies can be gone if their group was destroyed on its own.
        while (!idle.empty() && object == nullptr) {
            object = idle.top().get();
            idle.pop();
        }
    }
    if (object != nullptr) {
        object->SetParent(parent, false);
        object->SetActive(true);
    } else {
        for (const Template& tmpl : poolingPrefab) {
            if (tmpl.name == objectName) {
                object = gameObject()->runtime().Instantiate(tmpl, parent);
                break;
            }
        }
        if (object == nullptr) {
            return nullptr;
        }
    }
    if (pooledObjects.size() >= sweepAt_) {
        std::erase_if(pooledObjects, [](const auto& entry) { return !entry.second; });
        sweepAt_ = std::max<std::size_t>(64, 2 * pooledObjects.size());
    }
    pooledObjects[object] = object;
    return object;
}

bool ObjectPooler::IsOut(const GameObject* object) const {
    const auto it = pooledObjects.find(object);
    return it != pooledObjects.end() && it->second.get() == object;
}

bool ObjectPooler::ReturnThePrefab(GameObject* object) {
    if (object == nullptr) {
        return false;
    }
    const auto it = pooledObjects.find(object);
    if (it == pooledObjects.end()) {
        return false;
    }
    if (it->second.get() != object) {
        // The entry of an object destroyed while out, whose place a new object took.
        pooledObjects.erase(it);
        return false;
    }
    // The group is looked up by name once and then remembered while it stays in the scene.
    GameObject* group = group_.get();
    if (group == nullptr || !group->activeInHierarchy() || group->name != kGroupName) {
        group = gameObject()->runtime().Find(kGroupName);
        group_.Reset(group);
    }
    if (group == nullptr) {
        return false;
    }
    // The entry goes with the return: a second return of the same object would otherwise
    // park it twice and hand one object to two callers.
    pooledObjects.erase(it);
    object->SetParent(group, false);
    object->SetActive(false);
    StackOf(TemplateNameOf(object->name)).push(object);
    return true;
}

}  // namespace fry
