/*
 * Presents the chef's level and sells the next step, either a plain level or a promotion to the
 * next class. One number in the record carries both: level / 10 is the class and level % 10 the
 * step within it, so 23 means class 2, step 3. PopupStart computes the price field and redraws
 * everything, and the purchase methods rely on that field, so it has to run first. Each purchase
 * that goes through changes the record, saves it and calls PopupStart again, which brings price
 * and display up to the new level.
 */
#include "management/ChefPopupScript.h"

#include <cmath>
#include <string>

#include "audio/EffectSoundManager.h"
#include "core/ToStringWithUnit.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Localize.h"
#include "engine/PanelText.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "management/PercentText.h"
#include "state/BalanceTables.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"
#include "ui/RewardEffects.h"

namespace fry {
namespace {

void SetActive(GameObject* o, bool active) {
    if (o != nullptr) {
        o->SetActive(active);
    }
}

}  // namespace

// With growth 1.5 and base 10000, level 2 costs 2.25 x 10000 = 22500. Level 5 comes to 75937.5, a
// tie that goes to the even 75938.
double ChefPopupScript::LevelPrice(std::int32_t chefLevel) {
    const BalanceTables& tables = BalanceTables::Current();
    return std::nearbyint(std::pow(tables.chefLevelPriceGrowth, static_cast<double>(chefLevel)) *
                          tables.chefLevelPriceBase);
}

// The factor is applied to the already rounded level price: at level 9 with the shipped numbers, 3
// x 384434 = 1153302.
double ChefPopupScript::PromotionPrice(double levelPrice) {
    return BalanceTables::Current().chefPromotionGoldFactor * levelPrice;
}

// Chances and crystal prices are read from the same rows in the same order, so one class index
// fits both lists.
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

// The comparison is strict, so a chance of 0 fails even on a draw of exactly 0. With a chance of
// 30, a draw of 29.9 succeeds and 30 fails.
bool ChefPopupScript::PromotionSucceeds(float chance, float draw) {
    // The draw includes 100, so a certain promotion is taken as certain rather than failing
    // on that one value.
    return chance >= 100.0f || draw < chance;
}

// Callers use the result as an index into both promotion lists, so a class counts only when each
// list has a row for it. Level 19 gives 19 / 10 = 1, the second row.
int ChefPopupScript::UpgradeClass() const {
    const MainSave& save = SaveManager::PlayerData();
    if (save.chefLevel < 0 || save.chefLevel >= save.chefMaxLevel) {
        return -1;
    }
    const int chefClass = save.chefLevel / 10;
    return static_cast<std::size_t>(chefClass) < ratingUpgradePercent.size() &&
                   static_cast<std::size_t>(chefClass) < ratingUpgradeCristalCost.size()
               ? chefClass
               : -1;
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

// The result depends on the level alone and is kept in a field, so it must be computed again
// whenever the level changes.
void ChefPopupScript::CalcPrice() {
    price = LevelPrice(SaveManager::PlayerData().chefLevel);
}

void ChefPopupScript::PopupStart() {
    PopupObjectParent::PopupStart();
    CalcPrice();
    const MainSave& save = SaveManager::PlayerData();
    const std::int32_t level = save.chefLevel;
    const bool atMax = level >= save.chefMaxLevel;
    // At the top there is no next level to price: it says so, as the building popup does.
    PanelText::Show(upgradeCostText,
                    atMax ? std::string("Max") : ToStringWithUnit::GetValueForIndicator(price));

    if (chefRatingNameText != nullptr) {
        if (auto* localize = chefRatingNameText->GetComponent<Localize>()) {
            localize->SetTerm("chefRating" + std::to_string(level / 10));
        }
    }
    PanelText::Show(chefLevelText, "+" + std::to_string(level % 10));
    if (chefImage != nullptr) {
        chefImage->sprite = Resources::LoadSprite("Chef/" + std::to_string(level / 10));
    }
    for (int i = 0; i < kRowCount; ++i) {
        const auto row = static_cast<std::size_t>(i);
        // At the maximum the effect of level + 1 is not asked for; the text "Max" takes its place.
        PanelText::Show(currentEffects[row], PercentText::Of(ChefEffect(i, level)));
        PanelText::Show(nextEffects[row],
                        atMax ? std::string("Max") : PercentText::Of(ChefEffect(i, level + 1)));
    }
    if (upgradeButton != nullptr) {
        const bool usable = !atMax && save.GetGold() >= price;
        upgradeButton->interactable = usable;
        if (upgradeButton->targetGraphic != nullptr) {
            upgradeButton->targetGraphic->sprite = usable ? ableUpgrade : unableUpgrade;
        }
    }
    // Steps 0 to 8 show the level tab and step 9 the promotion tab, so one of the two is always
    // hidden.
    const bool classTop = level % 10 == 9;
    SetActive(upgradeTab, !classTop);
    SetActive(classUpTab, classTop);
}

void ChefPopupScript::Upgrade() {
    MainSave& save = SaveManager::PlayerData();
    // A step within the class only: neither the top level nor the promotion (which has its
    // own price and chance) is bought here, also when asked by other means than the button.
    const bool withinClass = save.chefLevel % 10 != 9;
    if (withinClass && save.chefLevel < save.chefMaxLevel && save.GetGold() >= price) {
        EffectSoundManager::PlayEndOfMonth();
        save.MinusGold(price);
        RewardEffects::Paid(RewardEffects::Figure::Gold);
        save.chefLevel += 1;
        SaveManager::SaveData();
    }
    // The popup is redrawn even when nothing was bought, which also brings the button back in line
    // with the record.
    PopupStart();
}

// Only shows the offer and charges nothing. The two payments are judged apart, so a player short
// of gold can still have the crystal button usable.
void ChefPopupScript::CallClassUpgradePopup() {
    const int c = UpgradeClass();
    if (c < 0) {
        return;
    }
    const auto row = static_cast<std::size_t>(c);
    EffectSoundManager::PlayEndOfMonth();
    SetActive(classUpPopup, true);
    const MainSave& save = SaveManager::PlayerData();
    PanelText::Show(classUpGoldCost, ToStringWithUnit::GetValueWithUnit2(PromotionPrice(price)));
    PanelText::Show(classUpCristalCost, std::to_string(ratingUpgradeCristalCost[row]));
    PanelText::Show(classUpPercentText, PercentText::Of(ratingUpgradePercent[row]));
    if (classUpGoldButton != nullptr) {
        classUpGoldButton->interactable = save.GetGold() >= PromotionPrice(price);
    }
    if (classUpCristalButton != nullptr) {
        classUpCristalButton->interactable = save.crystal >= ratingUpgradeCristalCost[row];
    }
}

// The gold is taken before the draw and is not returned on failure; the level then stays where it
// was. Success adds a single level, so 9 becomes 10, the first step of class 1.
void ChefPopupScript::ClassUpgrade() {
    const int c = UpgradeClass();
    MainSave& save = SaveManager::PlayerData();
    if (c < 0 || save.GetGold() < PromotionPrice(price)) {
        return;
    }
    const float chance = ratingUpgradePercent[static_cast<std::size_t>(c)];
    EffectSoundManager::PlayEndOfMonth();
    save.MinusGold(PromotionPrice(price));
    RewardEffects::Paid(RewardEffects::Figure::Gold);
    SetActive(classUpPopup, false);
    const bool success = PromotionSucceeds(chance, Random::Game().Range(0.0f, 100.0f));
    if (success) {
        save.chefLevel += 1;
    }
    if (PopupManager* popups = PopupManager::instance) {
        if (success) {
            popups->Popup(objectIndex::alertPopup, {"classUpgradeSuccessTitle", "classUpgradeSuccessContent"},
                          true, Action(), Action());
        } else {
            popups->Popup(objectIndex::alertPopup, {"classUpgradeFailTitle", "classUpgradeFailContent"}, true,
                          Action(), Action());
        }
    }
    // Saved on either outcome, because the gold is spent even when the promotion fails.
    SaveManager::SaveData();
    PopupStart();
}

// Paying in crystals involves no draw: once the cost is covered the level always rises. The check
// comes before the subtraction, so the crystals cannot go below zero here.
void ChefPopupScript::ClassUpgradeCristal() {
    const int c = UpgradeClass();
    MainSave& save = SaveManager::PlayerData();
    if (c < 0) {
        return;
    }
    const std::int32_t cost = ratingUpgradeCristalCost[static_cast<std::size_t>(c)];
    if (save.crystal < cost) {
        return;
    }
    EffectSoundManager::PlayEndOfMonth();
    save.crystal -= cost;
    RewardEffects::Paid(RewardEffects::Figure::Crystal);
    save.chefLevel += 1;
    SetActive(classUpPopup, false);
    SaveManager::SaveData();
    PopupStart();
}

// Closes only the inner promotion panel; the record is untouched and the chef popup stays open.
void ChefPopupScript::ExitClassUpgradePopup() {
    SetActive(classUpPopup, false);
}

void ChefPopupScript::CancleClassUpgrade() {
    SetActive(classUpPopup, false);
}

}  // namespace fry
