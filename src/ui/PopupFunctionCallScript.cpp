/*
 * Passes a popup's open and close hooks on to the popup components of its target objects, in list
 * order. Both hooks look up each target through TargetOf and skip a target that yields no such
 * component.
 */
#include "ui/PopupFunctionCallScript.h"

#include "engine/GameObject.h"

namespace fry {

PopupObjectParent* PopupFunctionCallScript::TargetOf(GameObject* object) const {
    if (object == nullptr) {
        return nullptr;
    }
    for (const auto& c : object->components()) {
        auto* popup = dynamic_cast<PopupObjectParent*>(c.get());
        // The forwarder is a PopupObjectParent too; if its own object were listed, picking itself
        // would call the same hook without end.
        if (popup != nullptr && popup != this) {
            return popup;
        }
    }
    return nullptr;
}

void PopupFunctionCallScript::PopupStart() {
    // A copy: a hook may change the list.
    const auto targets = targetObjects;
    for (const auto& target : targets) {
        if (PopupObjectParent* popup = TargetOf(target.get())) {
            popup->PopupStart();
        }
    }
}

void PopupFunctionCallScript::PopupDestoryed() {
    const auto targets = targetObjects;
    for (const auto& target : targets) {
        if (PopupObjectParent* popup = TargetOf(target.get())) {
            popup->PopupDestoryed();
        }
    }
}

}  // namespace fry
