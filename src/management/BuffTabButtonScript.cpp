/*
 * Sends a purchase through the rules shared with BuffTab and, once it is paid, refreshes every
 * button's status.
 */
#include "management/BuffTabButtonScript.h"

#include "management/BuffTab.h"

namespace fry {

void BuffTabButtonScript::PurchaseFryingSpeedBuff(int index) {
    if (BuffTab::Purchase(index)) {
        UpdateStatusAll();
    }
}

void BuffTabButtonScript::UpdateStatus() {
    isEnabled = BuffTab::CanPay(buffIndex);
    ManagedButtonsScript::UpdateStatus();
}

}  // namespace fry
