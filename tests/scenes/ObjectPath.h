#pragma once

#include <string>

#include "engine/GameObject.h"

namespace fry::testing {

// An object's names from its root down, as "Canvas/Frame/Button".
inline std::string ObjectPath(const GameObject* o) {
    std::string path = o->name;
    for (const GameObject* p = o->parent(); p != nullptr; p = p->parent()) {
        path = p->name + "/" + path;
    }
    return path;
}

}  // namespace fry::testing
