#pragma once

#include "scenes/PopupLayer.h"

namespace fry {

class EmployeeTabScript;
class FinanceTabScript;
class ResearchTabScript;

// The tabs inside the management popup: research with the frying level, employees, and
// finance, under a tab bar. Each tab refreshes when it is shown: when the popup opens on it
// (through the popup's hook forwarder) and when its tab is chosen.
class ManagementPopupLayout {
  public:
    struct Panels {
        ResearchTabScript* research = nullptr;
        EmployeeTabScript* employees = nullptr;
        FinanceTabScript* finance = nullptr;
    };

    static Panels Build(const PopupLayer::SlotContext& context);
};

}  // namespace fry
