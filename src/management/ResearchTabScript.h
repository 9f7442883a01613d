#pragma once

#include <cstdint>

#include "engine/Sprite.h"
#include "management/ShownPanel.h"

namespace fry {

class Button;
class Image;
class Text;

// The research tab of the management popup: research raises the recipe level (a new
// chicken with a higher sale price, presented full screen), the frying level makes the
// player's own frying faster. Both are bought with gold, by the rules' ResearchCommand and
// FryingLevelCommand; the tab refreshes whenever it is shown and after each purchase.
class ResearchTabScript : public ShownPanel {
  public:
    Image* nowResearchImage = nullptr;
    // "No. " and the recipe number.
    Text* chickenLevel = nullptr;
    Text* nowName = nullptr;
    Text* nowInform = nullptr;
    Text* nowPrice = nullptr;
    // Price of the next research, or "Max".
    Text* levelUpCost = nullptr;
    // Carries the localization parameter "level".
    Text* fryingLevelText = nullptr;
    Text* fryingDurationText = nullptr;
    Text* nextLevelFryingDurationText = nullptr;
    Text* fryingLevelCostText = nullptr;
    Button* researchButton = nullptr;
    Button* makingLevelButton = nullptr;
    double price = 0.0;
    double fryingLevelCost = 0.0;
    Sprite researchEnable;
    Sprite researchDisable;
    Sprite upgradeEnable;
    Sprite upgradeDisable;

    void UpdateStatus();
    void CalcPrice();
    void BuyChickenLevelUp();
    void UpgradeMakeLevel();

    // "No. 07": the recipe number with at least two digits.
    static std::string RecipeNumberText(std::int32_t level);

  protected:
    void OnShown() override { UpdateStatus(); }
};

}  // namespace fry
