#pragma once

#include "ui/PopupObjectParent.h"

namespace fry::testing {

// A popup that counts how often the manager opened and closed it.
class ProbePopup : public PopupObjectParent {
  public:
    int starts = 0;
    int closes = 0;
    void PopupStart() override {
        PopupObjectParent::PopupStart();
        ++starts;
    }
    void PopupDestoryed() override {
        PopupObjectParent::PopupDestoryed();
        ++closes;
    }
};

}  // namespace fry::testing
