#pragma once

#include <vector>

#include "engine/WeakRef.h"
#include "ui/PopupObjectParent.h"

namespace fry {

class GameObject;

// Lets one popup drive the open and close hooks of several inner panels: each target's
// popup component runs its own hooks (taking the arguments from the manager itself).
class PopupFunctionCallScript : public PopupObjectParent {
  public:
    std::vector<WeakRef<GameObject>> targetObjects;

    void PopupStart() override;
    void PopupDestoryed() override;

  private:
    // The target's popup component; never this forwarder itself.
    PopupObjectParent* TargetOf(GameObject* object) const;
};

}  // namespace fry
