#pragma once

#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Component.h"

namespace fry {

// The base of every popup component. The popup manager calls PopupStart when the popup
// opens and PopupDestoryed when it closes; the base hooks take over and drop the opening
// call's arguments and actions.
class PopupObjectParent : public Component {
  public:
    // The arguments of the call that opened the popup (empty when it had none).
    std::vector<std::string> myArgs;
    Action confirmEvent;
    Action declineEvent;

    // Copies the manager's current arguments and actions.
    virtual void PopupStart();
    // Empties both actions.
    virtual void PopupDestoryed();
};

}  // namespace fry
