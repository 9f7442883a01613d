#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Sprite.h"
#include "rules/ChefEffects.h"
#include "ui/PopupObjectParent.h"

namespace fry {

class Button;
class GameObject;
class Image;
class Text;

// The chef popup (slot chefPopup): the chef's class and level, the four effects now and
// after the next step, and the purchase of that step. Within a class a step costs gold;
// from level 9 of a class the next class costs three times the gold with a chance of
// failure, or crystals with certainty (the rules' ChefLevelCommand, PromotionCommand and
// CrystalPromotionCommand). The effects are the shared chef effects; the prices and chances
// come from the balance tables.
class ChefPopupScript : public PopupObjectParent, public ChefEffects {
  public:
    // Chance of success of the class upgrade for gold, and its price in crystals, by class
    // (every class but the top one).
    std::vector<float> ratingUpgradePercent = PromotionChances();
    std::vector<std::int32_t> ratingUpgradeCristalCost = PromotionCrystals();

    // Gold price of the next level within the class; the class upgrade for gold costs three times this.
    double price = 0.0;
    // The chef's picture for the class (optional).
    Image* chefImage = nullptr;
    // Carries a localization component: the class name.
    Text* chefRatingNameText = nullptr;
    // "+" and the level within the class.
    Text* chefLevelText = nullptr;
    GameObject* upgradeTab = nullptr;
    GameObject* classUpTab = nullptr;
    GameObject* classUpPopup = nullptr;
    Text* classUpGoldCost = nullptr;
    Text* classUpCristalCost = nullptr;
    Text* classUpPercentText = nullptr;
    Button* upgradeButton = nullptr;
    Button* classUpGoldButton = nullptr;
    Button* classUpCristalButton = nullptr;
    Text* upgradeCostText = nullptr;
    std::array<Text*, kRowCount> currentEffects{};
    std::array<Text*, kRowCount> nextEffects{};
    Sprite ableUpgrade;
    Sprite unableUpgrade;

    void ShowPopup();
    void HidePopup();
    void PopupStart() override;
    void CalcPrice();
    void Upgrade();
    void CallClassUpgradePopup();
    void ClassUpgrade();
    void ClassUpgradeCristal();
    void ExitClassUpgradePopup();
    void CancleClassUpgrade();

    // The tables' promotion chances and crystal prices, by class.
    static std::vector<float> PromotionChances();
    static std::vector<std::int32_t> PromotionCrystals();
};

}  // namespace fry
