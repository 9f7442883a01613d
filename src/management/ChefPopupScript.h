#pragma once

#include <array>
#include <cstdint>

#include "engine/Sprite.h"
#include "sim/ChefEffects.h"
#include "ui/PopupObjectParent.h"

namespace fry {

class Button;
class GameObject;
class Image;
class Text;

// The chef popup (slot chefPopup): the chef's class and level, the four effects now and
// after the next step, and the purchase of that step. Within a class a step costs gold;
// from level 9 of a class the next class costs three times the gold with a chance of
// failure, or crystals with certainty. The effect tables are the shared chef tables.
class ChefPopupScript : public PopupObjectParent, public ChefEffects {
  public:
    static constexpr int kUpgradeClasses = kClassCount - 1;

    // Chance of success of the class upgrade for gold, and its price in crystals, by class.
    std::array<float, kUpgradeClasses> ratingUpgradePercent{100.0f, 90.0f, 80.0f, 70.0f, 55.0f, 40.0f, 15.0f};
    std::array<std::int32_t, kUpgradeClasses> ratingUpgradeCristalCost{1, 5, 10, 20, 50, 100, 150};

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

    // 1.5^chefLevel x 10000, to the whole gold (ties to even).
    static double LevelPrice(std::int32_t chefLevel);
    // Whether a promotion for gold with `chance` percent succeeds on a draw from [0, 100].
    static bool PromotionSucceeds(float chance, float draw);

  private:
    // The class whose upgrade row applies now, or -1 when the chef is not at the top of a
    // class that has one (a top level beyond the tables in a damaged record).
    int UpgradeClass() const;
};

}  // namespace fry
