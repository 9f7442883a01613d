#include "management/BuffTab.h"

#include "audio/EffectSoundManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "state/SaveManager.h"
#include "ui/UiManager.h"

namespace fry {

bool BuffTab::Purchase(int index) {
    MainSave& save = SaveManager::PlayerData();
    if (save.crystal < kPrice) {
        return false;
    }
    // A buff the record has no counter for (a damaged record) is not sold.
    if (index < 0 || static_cast<std::size_t>(index) >= save.buffLeftDays.size()) {
        return false;
    }
    EffectSoundManager::PlayEndOfMonth();
    save.crystal -= kPrice;
    save.buffLeftDays[static_cast<std::size_t>(index)] += kDays;
    if (UiManager* ui = UiManager::instance) {
        ui->UpdateBuffs();
    }
    return true;
}

void BuffTab::PurchaseFryingSpeedBuff(int index) {
    Purchase(index);
}

void BuffTab::OnShown() {
    const bool usable = SaveManager::PlayerData().crystal > kPrice - 1;
    for (Button* button : buttons) {
        if (button == nullptr) {
            continue;
        }
        button->interactable = usable;
        if (button->targetGraphic != nullptr) {
            button->targetGraphic->sprite = usable ? buttonEnable : buttonDisable;
        }
    }
}

}  // namespace fry
