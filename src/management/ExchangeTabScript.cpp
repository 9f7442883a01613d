/*
 * Prices one crystal offer and carries it out. UpdateStatus and Exchange both use Payout with the
 * same saved figures, so the gold shown is the gold paid as long as those figures stay the same.
 * After an exchange UpdateStatusAll is called, since the spent crystals affect more than this one
 * offer.
 */
#include "management/ExchangeTabScript.h"

#include <algorithm>

#include "audio/EffectSoundManager.h"
#include "core/ToStringWithUnit.h"
#include "engine/Text.h"
#include "state/SaveManager.h"
#include "ui/RewardEffects.h"

namespace fry {

double ExchangeTabScript::Payout(float multiplier, std::int32_t bestSales, std::int32_t chickenPrice) {
    const float perSale = multiplier * static_cast<float>(chickenPrice);
    // Best sales below 10 count as 10, so a shop with hardly any sales still gets a payout:
    // multiplier 2, chicken price 1000 and best sales of 3 give 10 * 2000 = 20000.
    return static_cast<double>(std::max<std::int32_t>(10, bestSales)) * static_cast<double>(perSale);
}

void ExchangeTabScript::UpdateStatus() {
    const MainSave& save = SaveManager::PlayerData();
    if (exchangeEffectTexts != nullptr) {
        exchangeEffectTexts->text = ToStringWithUnit::GetValueWithUnit(
            Payout(multiplier, save.sellingChickenMaxCount, save.chickenPrice));
    }
    if (costText != nullptr) {
        costText->text = ToStringWithUnit::GetValueWithUnit(price);
    }
    isEnabled = save.crystal >= price;
    ManagedButtonsScript::UpdateStatus();
}

void ExchangeTabScript::Exchange() {
    MainSave& save = SaveManager::PlayerData();
    if (save.crystal < price) {
        return;
    }
    save.crystal -= price;
    EffectSoundManager::PlayEndOfMonth();
    save.AddGoldWithoutAccounting(Payout(multiplier, save.sellingChickenMaxCount, save.chickenPrice));
    RewardEffects::Won(RewardEffects::Figure::Gold);
    SaveManager::SaveData();
    UpdateStatusAll();
}

}  // namespace fry
