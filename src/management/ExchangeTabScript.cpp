/*
 * Shows one crystal-for-gold offer and carries it out. UpdateStatus and Exchange both build their
 * command through Offer, so the button's state and the purchase rest on the same price and
 * multiplier.
 */
#include "management/ExchangeTabScript.h"

#include "audio/EffectSoundManager.h"
#include "core/ToStringWithUnit.h"
#include "engine/Text.h"
#include "rules/ExchangeCommand.h"
#include "state/BalanceTables.h"
#include "state/SaveManager.h"
#include "ui/RewardEffects.h"

namespace fry {

namespace {

ExchangeCommand Offer(const ExchangeTabScript& script) {
    return ExchangeCommand({.crystals = script.price, .multiplier = script.multiplier});
}

}  // namespace

void ExchangeTabScript::UpdateStatus() {
    const MainSave& save = SaveManager::PlayerData();
    if (exchangeEffectTexts != nullptr) {
        exchangeEffectTexts->text = ToStringWithUnit::GetValueWithUnit(
            ExchangeCommand::Payout(multiplier, save.sellingChickenMaxCount, save.chickenPrice));
    }
    if (costText != nullptr) {
        costText->text = ToStringWithUnit::GetValueWithUnit(price);
    }
    // Set before the base UpdateStatus runs, so that the base works with the new verdict.
    isEnabled = Offer(*this).Check(save, BalanceTables::Current()).allowed();
    ManagedButtonsScript::UpdateStatus();
}

void ExchangeTabScript::Exchange() {
    if (!Offer(*this).Apply(SaveManager::PlayerData(), BalanceTables::Current()).allowed()) {
        return;
    }
    EffectSoundManager::PlayEndOfMonth();
    RewardEffects::Won(RewardEffects::Figure::Gold);
    SaveManager::SaveData();
    // The payment changes the balance that other offers are checked against, so the refresh is not
    // limited to this button.
    UpdateStatusAll();
}

}  // namespace fry
