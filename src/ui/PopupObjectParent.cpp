/*
 * Copies the opening call's arguments and actions into the popup; closing empties only the
 * actions, so myArgs keeps its values until the next open.
 */
#include "ui/PopupObjectParent.h"

#include "ui/PopupManager.h"

namespace fry {

void PopupObjectParent::PopupStart() {
    if (PopupManager* manager = PopupManager::instance) {
        myArgs = manager->arguments;
        confirmEvent = manager->confirmEvent;
        declineEvent = manager->declineEvent;
    }
}

void PopupObjectParent::PopupDestoryed() {
    confirmEvent = Action();
    declineEvent = Action();
}

}  // namespace fry
