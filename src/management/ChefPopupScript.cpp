/*
 * Shows the chef's class, level and effects and sells the next step. One running level in the save
 * holds both class and step, and PopupStart splits it and shows either the upgrade tab or the
 * class-up tab. Steps within a class go through Upgrade; at the top of a class
 * CallClassUpgradePopup opens an inner popup that offers promotion for gold, by chance, or for
 * crystals. Each purchase checks its command first, applies it, saves and runs PopupStart again,
 * so the display follows the save.
 */
#include "management/ChefPopupScript.h"

#include <cmath>
#include <string>

#include "audio/EffectSoundManager.h"
#include "core/ToStringWithUnit.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/Localize.h"
#include "engine/PanelText.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "management/PercentText.h"
#include "rules/ChefLevelCommand.h"
#include "rules/CrystalPromotionCommand.h"
#include "rules/PromotionCommand.h"
#include "state/BalanceTables.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"
#include "ui/RewardEffects.h"

namespace fry {
namespace {

// Accepts null, so a panel that has not been set is passed over.
void SetActive(GameObject* o, bool active) {
    if (o != nullptr) {
        o->SetActive(active);
    }
}

}  // namespace

// Called from a member initializer, so the balance tables are read when the popup object is
// constructed. The same holds for the crystal prices.
std::vector<float> ChefPopupScript::PromotionChances() {
    std::vector<float> chances;
    for (const auto& p : BalanceTables::Current().chefPromotions) {
        chances.push_back(p.chance);
    }
    return chances;
}

std::vector<std::int32_t> ChefPopupScript::PromotionCrystals() {
    std::vector<std::int32_t> crystals;
    for (const auto& p : BalanceTables::Current().chefPromotions) {
        crystals.push_back(p.crystals);
    }
    return crystals;
}

void ChefPopupScript::ShowPopup() {
    EffectSoundManager::PlayClick();
    if (PopupManager* popups = PopupManager::instance) {
        popups->PopupWithPause(objectIndex::chefPopup, {}, true, Action(), Action());
    }
}

void ChefPopupScript::HidePopup() {
    EffectSoundManager::PlayClick();
    if (PopupManager* popups = PopupManager::instance) {
        popups->HidePopup(objectIndex::chefPopup, true);
    }
}

void ChefPopupScript::CalcPrice() {
    price = ChefLevelCommand::Price(SaveManager::PlayerData().chefLevel, BalanceTables::Current());
}

void ChefPopupScript::PopupStart() {
    PopupObjectParent::PopupStart();
    // Recomputes the price on every start, as an upgrade that has just been made changes the level
    // it depends on.
    CalcPrice();
    const MainSave& save = SaveManager::PlayerData();
    const std::int32_t level = save.chefLevel;
    const bool atMax = level >= save.chefMaxLevel;
    constexpr std::int32_t kPerClass = BalanceTables::kChefLevelsPerClass;
    // Whole division gives the class and the remainder the level within it. With ten levels to a
    // class, level 23 would be class 2 and shown as "+3".
    const std::int32_t chefClass = level / kPerClass;
    // At the top there is no next level to price: it says so, as the building popup does.
    PanelText::Show(upgradeCostText, atMax ? Localization::Translate("levelMax")
                                           : ToStringWithUnit::GetValueForIndicator(price));

    if (chefRatingNameText != nullptr) {
        if (auto* localize = chefRatingNameText->GetComponent<Localize>()) {
            localize->SetTerm("chefRating" + std::to_string(chefClass));
        }
    }
    PanelText::Show(chefLevelText, "+" + std::to_string(level % kPerClass));
    if (chefImage != nullptr) {
        chefImage->sprite = Resources::LoadSprite("Chef/" + std::to_string(chefClass));
    }
    for (int i = 0; i < kRowCount; ++i) {
        const auto row = static_cast<std::size_t>(i);
        PanelText::Show(currentEffects[row], PercentText::Of(ChefEffect(i, level)));
        // Only the chosen branch is evaluated, so the effect of level + 1 is not asked for at the
        // maximum.
        PanelText::Show(nextEffects[row], atMax ? Localization::Translate("levelMax")
                                                : PercentText::Of(ChefEffect(i, level + 1)));
    }
    if (upgradeButton != nullptr) {
        const bool usable = ChefLevelCommand().Check(save, BalanceTables::Current()).allowed();
        upgradeButton->interactable = usable;
        if (upgradeButton->targetGraphic != nullptr) {
            upgradeButton->targetGraphic->sprite = usable ? ableUpgrade : unableUpgrade;
        }
    }
    // Exactly one of the two tabs is active, chosen by whether the level stands at the top of its
    // class.
    const bool classTop = ChefLevelCommand::AtClassTop(level);
    SetActive(upgradeTab, !classTop);
    SetActive(classUpTab, classTop);
}

void ChefPopupScript::Upgrade() {
    MainSave& save = SaveManager::PlayerData();
    const BalanceTables& tables = BalanceTables::Current();
    // A step within the class only: neither the top level nor the promotion (which has its
    // own price and chance) is bought here, also when asked by other means than the button.
    const ChefLevelCommand step;
    if (step.Check(save, tables).allowed()) {
        EffectSoundManager::PlayEndOfMonth();
        step.Apply(save, tables);
        RewardEffects::Paid(RewardEffects::Figure::Gold);
        SaveManager::SaveData();
    }
    // Runs after a refusal as well, so the popup always ends up matching the save.
    PopupStart();
}

void ChefPopupScript::CallClassUpgradePopup() {
    const MainSave& save = SaveManager::PlayerData();
    const BalanceTables& tables = BalanceTables::Current();
    const int c = PromotionCommand::PromotionClass(save, tables);
    const auto row = static_cast<std::size_t>(c);
    // Leaves before the inner popup opens when there is no promotion class or either list lacks an
    // entry for it. The sign is tested on c itself, because the cast hides it.
    if (c < 0 || row >= ratingUpgradePercent.size() || row >= ratingUpgradeCristalCost.size()) {
        return;
    }
    EffectSoundManager::PlayEndOfMonth();
    SetActive(classUpPopup, true);
    const Verdict forGold = PromotionCommand().Check(save, tables);
    // The gold price comes from the command's verdict, while the crystal price and the chance are
    // read from this object's lists at the same row.
    PanelText::Show(classUpGoldCost, ToStringWithUnit::GetValueWithUnit2(forGold.cost));
    PanelText::Show(classUpCristalCost, std::to_string(ratingUpgradeCristalCost[row]));
    PanelText::Show(classUpPercentText, PercentText::Of(ratingUpgradePercent[row]));
    // Each way of paying is judged by its own command, so one button can be usable while the other
    // is not, and the popup opens even if neither is.
    if (classUpGoldButton != nullptr) {
        classUpGoldButton->interactable = forGold.allowed();
    }
    if (classUpCristalButton != nullptr) {
        classUpCristalButton->interactable = CrystalPromotionCommand().Check(save, tables).allowed();
    }
}

void ChefPopupScript::ClassUpgrade() {
    MainSave& save = SaveManager::PlayerData();
    const BalanceTables& tables = BalanceTables::Current();
    const PromotionCommand promotion;
    if (!promotion.Check(save, tables).allowed()) {
        return;
    }
    EffectSoundManager::PlayEndOfMonth();
    // The chance is met by a draw of the game's random source, made once the promotion goes ahead.
    const float draw = Random::Game().Range(0.0f, 100.0f);
    // Must be asked before Apply, which may change the level the answer depends on. Both get the
    // same draw, so the message shown agrees with the result that is stored.
    const bool success = promotion.Promotes(save, tables, draw);
    promotion.Apply(save, tables, draw);
    // Gold is shown as paid whether the promotion succeeds or fails; only the alert differs.
    RewardEffects::Paid(RewardEffects::Figure::Gold);
    SetActive(classUpPopup, false);
    if (PopupManager* popups = PopupManager::instance) {
        if (success) {
            popups->Popup(objectIndex::alertPopup, {"classUpgradeSuccessTitle", "classUpgradeSuccessContent"},
                          true, Action(), Action());
        } else {
            popups->Popup(objectIndex::alertPopup, {"classUpgradeFailTitle", "classUpgradeFailContent"}, true,
                          Action(), Action());
        }
    }
    // Saves after a failure too, so the outcome of the draw is kept either way.
    SaveManager::SaveData();
    PopupStart();
}

void ChefPopupScript::ClassUpgradeCristal() {
    MainSave& save = SaveManager::PlayerData();
    const BalanceTables& tables = BalanceTables::Current();
    const CrystalPromotionCommand promotion;
    if (!promotion.Check(save, tables).allowed()) {
        return;
    }
    EffectSoundManager::PlayEndOfMonth();
    // No draw is passed here: once the check allows it, paying in crystals does not depend on
    // chance, and no success or failure alert follows.
    promotion.Apply(save, tables);
    RewardEffects::Paid(RewardEffects::Figure::Crystal);
    SetActive(classUpPopup, false);
    SaveManager::SaveData();
    PopupStart();
}

void ChefPopupScript::ExitClassUpgradePopup() {
    SetActive(classUpPopup, false);
}

// Does the same as ExitClassUpgradePopup: only the inner popup closes, the chef popup stays open
// and the save is not touched.
void ChefPopupScript::CancleClassUpgrade() {
    SetActive(classUpPopup, false);
}

}  // namespace fry
