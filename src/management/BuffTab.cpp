/*
 * Sells buffs by their index and shows which of them can be bought. CanPay puts the question to
 * BuffCommand, and both the purchase and the look of the buttons rest on its answer. A purchase
 * works on the shared save, then has the buff display updated.
 */
#include "management/BuffTab.h"

#include "audio/EffectSoundManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "rules/BuffCommand.h"
#include "state/BalanceTables.h"
#include "state/SaveManager.h"
#include "ui/RewardEffects.h"
#include "ui/UiManager.h"

namespace fry {

bool BuffTab::CanPay(int index) {
    // The sign is tested before the cast, as -1 would turn into a huge unsigned index.
    return index >= 0 && BuffCommand(static_cast<std::size_t>(index))
                             .Check(SaveManager::PlayerData(), BalanceTables::Current())
                             .allowed();
}

bool BuffTab::Purchase(int index) {
    MainSave& save = SaveManager::PlayerData();
    const BalanceTables& tables = BalanceTables::Current();
    if (!CanPay(index)) {
        return false;
    }
    EffectSoundManager::PlayEndOfMonth();
    BuffCommand(static_cast<std::size_t>(index)).Apply(save, tables);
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
    // A button's position is its buff index, so an empty slot is skipped without shifting the
    // others.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Button* button = buttons[i];
        if (button == nullptr) {
            continue;
        }
        const bool usable = CanPay(static_cast<int>(i));
        button->interactable = usable;
        if (button->targetGraphic != nullptr) {
            button->targetGraphic->sprite = usable ? buttonEnable : buttonDisable;
        }
    }
}

}  // namespace fry
