/*
 * Turns the price and like fields into a MarketingCommand and leaves it to that command to judge,
 * price and carry out the offer. The texts, the picture and the purchase each build the command
 * afresh from the fields, so they answer by the same rules. Being shown refreshes the texts, and
 * each frame chooses the picture again.
 */
#include "management/AdButtonScript.h"

#include <string>

#include "audio/EffectSoundManager.h"
#include "core/ToStringWithUnit.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "rules/MarketingCommand.h"
#include "state/BalanceTables.h"
#include "state/SaveManager.h"
#include "ui/RewardEffects.h"

namespace fry {

namespace {

MarketingCommand Offer(const AdButtonScript& script) {
    return MarketingCommand({.gold = script.price, .like = script.like});
}

}  // namespace

void AdButtonScript::UpdateStatus() {
    const MainSave& save = SaveManager::PlayerData();
    // Shows the cost from the command's verdict rather than the price field, so the rules'
    // discount is seen here.
    if (costText != nullptr) {
        costText->text =
            ToStringWithUnit::GetValueWithUnit(Offer(*this).Check(save, BalanceTables::Current()).cost);
    }
    if (likeText != nullptr) {
        likeText->text = "+" + std::to_string(like);
    }
}

void AdButtonScript::Update() {
    Image* picture = nullptr;
    if (auto* button = GetComponent<Button>(); button != nullptr && button->targetGraphic != nullptr) {
        picture = button->targetGraphic;
    } else {
        picture = GetComponent<Image>();
    }
    if (picture != nullptr) {
        picture->sprite = Offer(*this).Check(SaveManager::PlayerData(), BalanceTables::Current()).allowed()
                              ? enable
                              : disable;
    }
}

void AdButtonScript::Purchase() {
    MainSave& save = SaveManager::PlayerData();
    const BalanceTables& tables = BalanceTables::Current();
    const MarketingCommand offer = Offer(*this);
    // Update changes only the picture, not whether the button reacts, so the offer is judged again
    // before anything is paid.
    if (!offer.Check(save, tables).allowed()) {
        return;
    }
    // The coins leave before the like points arrive, as the purchase pays before it gains.
    RewardEffects::Paid(RewardEffects::Figure::Gold);
    offer.Apply(save, tables);
    EffectSoundManager::PlayEndOfMonth();
}

}  // namespace fry
