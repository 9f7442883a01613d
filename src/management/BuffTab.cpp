/*
 * Sells buffs for crystals and enables the buttons the player can afford. CanPay is the common
 * test, used by Purchase before anything is taken and by OnShown for each button. One index links
 * a button, its row in the balance table and its day counter in the save.
 */
#include "management/BuffTab.h"

#include "audio/EffectSoundManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "state/BalanceTables.h"
#include "state/SaveManager.h"
#include "ui/RewardEffects.h"
#include "ui/UiManager.h"

namespace fry {

bool BuffTab::CanPay(int index) {
    const auto& buffs = BalanceTables::Current().buffs;
    // The range tests come first, since a negative index would become a huge one in the cast.
    return index >= 0 && static_cast<std::size_t>(index) < buffs.size() &&
           SaveManager::PlayerData().crystal >= buffs[static_cast<std::size_t>(index)].crystals;
}

bool BuffTab::Purchase(int index) {
    MainSave& save = SaveManager::PlayerData();
    if (!CanPay(index)) {
        return false;
    }
    // A buff the record has no counter for (a damaged record) is not sold.
    if (static_cast<std::size_t>(index) >= save.buffLeftDays.size()) {
        return false;
    }
    const BalanceTables::Buff& buff = BalanceTables::Current().buffs[static_cast<std::size_t>(index)];
    EffectSoundManager::PlayEndOfMonth();
    save.crystal -= buff.crystals;
    // Days add to what is left: 2 remaining plus 3 bought makes 5.
    save.buffLeftDays[static_cast<std::size_t>(index)] += buff.days;
    if (UiManager* ui = UiManager::instance) {
        ui->UpdateBuffs();
    }
    RewardEffects::Won(RewardEffects::BuffFigure(index));
    return true;
}

void BuffTab::PurchaseFryingSpeedBuff(int index) {
    Purchase(index);
}

void BuffTab::OnShown() {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Button* button = buttons[i];
        if (button == nullptr) {
            continue;
        }
        // A button with no matching table row fails CanPay and is disabled.
        const bool usable = CanPay(static_cast<int>(i));
        button->interactable = usable;
        if (button->targetGraphic != nullptr) {
            button->targetGraphic->sprite = usable ? buttonEnable : buttonDisable;
        }
    }
}

}  // namespace fry
