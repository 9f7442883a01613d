#pragma once

#include "ui/PopupObjectParent.h"

namespace fry {

// A panel inside a popup that refreshes whenever the player gets to see it: when its popup
// opens with the panel on the chosen tab (the popup's hook forwarder calls PopupStart), and
// when its tab is chosen while the popup is open (the panel becomes active). A popup opened
// again during its closing animation is still active, so the hook is what catches that
// opening. Outside any popup slot the panel refreshes whenever it becomes active.
class ShownPanel : public PopupObjectParent {
  public:
    void PopupStart() override;
    void OnEnable() override;

  protected:
    // The panel's refresh for a showing.
    virtual void OnShown() = 0;

  private:
    // Whether the panel sits in a popup slot that is not open (yet): its opening hook will
    // show it.
    bool InClosedPopup() const;
};

}  // namespace fry
