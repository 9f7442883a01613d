#include "management/BuffTabButtonScript.h"

#include "management/BuffTab.h"
#include "state/SaveManager.h"

namespace fry {

void BuffTabButtonScript::PurchaseFryingSpeedBuff(int index) {
    if (BuffTab::Purchase(index)) {
        UpdateStatusAll();
    }
}

void BuffTabButtonScript::UpdateStatus() {
    isEnabled = SaveManager::PlayerData().crystal > BuffTab::kPrice - 1;
    ManagedButtonsScript::UpdateStatus();
}

}  // namespace fry
