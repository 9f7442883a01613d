/*
 * Shows a marketing offer, switches its picture with the player's gold and carries out the
 * purchase. UpdateStatus and Purchase both take the cost from PriceToPay, so the price shown and
 * the gold taken follow one formula.
 */
#include "management/AdButtonScript.h"

#include <cmath>
#include <string>

#include "audio/EffectSoundManager.h"
#include "core/ToStringWithUnit.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "sim/BuildingEffects.h"
#include "state/QuestIndexEnum.h"
#include "state/RecordSlots.h"
#include "state/SaveManager.h"
#include "ui/RewardEffects.h"

namespace fry {

double AdButtonScript::PriceToPay(std::int32_t price, std::int32_t building) {
    // The effect is a percentage that is added, so a discount has to be negative. An effect of -25
    // on a price of 150 gives -37.5, truncated to -37, and 113 is paid.
    const float discount = BuildingEffects::BuildingEffect(BuildingEffects::kMarketingPrice, building) /
                           100.0f * static_cast<float>(price);
    return static_cast<double>(price) + std::trunc(static_cast<double>(discount));
}

void AdButtonScript::UpdateStatus() {
    const MainSave& save = SaveManager::PlayerData();
    if (costText != nullptr) {
        costText->text = ToStringWithUnit::GetValueWithUnit(PriceToPay(price, save.building));
    }
    if (likeText != nullptr) {
        likeText->text = "+" + std::to_string(like);
    }
}

void AdButtonScript::Update() {
    Image* picture = nullptr;
    // The button's target graphic takes precedence; the object's own Image is the fallback.
    if (auto* button = GetComponent<Button>(); button != nullptr && button->targetGraphic != nullptr) {
        picture = button->targetGraphic;
    } else {
        picture = GetComponent<Image>();
    }
    if (picture != nullptr) {
        picture->sprite = SaveManager::PlayerData().GetGold() >= price ? enable : disable;
    }
}

void AdButtonScript::Purchase() {
    MainSave& save = SaveManager::PlayerData();
    // Leaves before quest progress, gold or like points are touched.
    if (save.GetGold() < price) {
        return;
    }
    RecordSlots::AddQuestProgress(save, QuestIndexEnum::MarketingCount, 1.0);
    save.MinusGold(PriceToPay(price, save.building));
    RewardEffects::Paid(RewardEffects::Figure::Gold);
    save.AddLikePoint(like);
    EffectSoundManager::PlayEndOfMonth();
}

}  // namespace fry
