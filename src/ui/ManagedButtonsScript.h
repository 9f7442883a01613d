#pragma once

#include "engine/Component.h"
#include "engine/Sprite.h"

namespace fry {

class ManagingButtonsScript;

// One button of a group whose buttons depend on the same resource. Derived classes work
// out isEnabled and then call this base, which shows the matching picture.
class ManagedButtonsScript : public Component {
  public:
    ManagingButtonsScript* managingScript = nullptr;
    Sprite enableSprite;
    Sprite disableSprite;
    bool isEnabled = false;

    // Shows enableSprite or disableSprite on the button's own picture.
    virtual void UpdateStatus();
    // Refreshes every button of the group.
    virtual void UpdateStatusAll();
};

}  // namespace fry
