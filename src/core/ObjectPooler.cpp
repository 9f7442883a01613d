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
        object->SetParent(nullptr);
        object->SetActive(true);
    } else {
        for (const Template& tmpl : poolingPrefab) {
            if (tmpl.name == objectName) {
                object = gameObject()->runtime().Instantiate(tmpl);
                break;
            }
        }
        if (object == nullptr) {
            return nullptr;
        }
    }
    pooledObjects.emplace_back(object);
    return object;
}

bool ObjectPooler::ReturnThePrefab(GameObject* object) {
    if (object == nullptr) {
        return false;
    }
    // Most objects come back in the order they went out (the fried pieces and the top bar's
    // effects are out for one second each), behind the few that stay out long (the figures
    // on the street), so the search from the oldest is short. Objects destroyed elsewhere,
    // met on the way, are dropped with the return.
    const std::size_t count = pooledObjects.size();
    std::size_t index = count;
    bool gone = false;
    for (std::size_t i = 0; i < count && index == count; ++i) {
        const GameObject* o = pooledObjects[i].get();
        if (o == nullptr) {
            gone = true;
        } else if (o == object) {
            index = i;
        }
    }
    if (index == count) {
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
    pooledObjects.erase(pooledObjects.begin() + static_cast<std::ptrdiff_t>(index));
    if (gone) {
        std::erase_if(pooledObjects, [](const WeakRef<GameObject>& r) { return !r; });
    }
    object->SetParent(group);
    object->SetActive(false);
    StackOf(TemplateNameOf(object->name)).push(object);
    return true;
}

}  // namespace fry
