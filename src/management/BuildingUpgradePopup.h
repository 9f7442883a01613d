#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Sprite.h"
#include "rules/BuildingEffects.h"
#include "ui/PopupObjectParent.h"

namespace fry {

class Button;
class Image;
class Text;

// The building popup (slot buildingPopup): the next building, the four effects now and
// their change, and the purchase of the next level for gold. After an upgrade the shop
// shows the new building, and from level 1 on the customers are drawn smaller. The effects
// are the shared building effects; the prices come from the balance tables, the purchase is
// the rules' BuildingCommand.
class BuildingUpgradePopup : public PopupObjectParent, public BuildingEffects {
  public:
    static constexpr float kCustomerScale = 0.75f;

    // Gold price of upgrading from level b to b + 1 (every level but the top one).
    std::vector<double> price = UpgradePrices();
    // Carries a localization component: the next building's name.
    Text* nextBuildingText = nullptr;
    // One per effect row; each carries the localization parameters "value" and "addValue".
    std::array<Text*, kRowCount> effectText{};
    Text* costText = nullptr;
    // Entry b shows building b + 1.
    std::vector<Sprite> buildingImages;
    Image* nextBuildingImage = nullptr;
    // At the top level there is no next building: the label that says "next" is hidden and
    // the shop's own building is shown where the next one would be.
    GameObject* nextBuildingLabel = nullptr;
    Image* topBuildingImage = nullptr;
    Sprite buttonEnabledImage;
    Sprite buttonDisabledImage;
    Button* upgradeButton = nullptr;

    void ShowPopup();
    void HidePopup();
    void PopupStart() override;
    void Init();
    void UpgradeBuilding();

    // "(+100%)", "(-10%)", "(+0%)": the change from one level's effect to the next.
    static std::string ChangeText(float current, float next);
    // The tables' upgrade prices, by level.
    static std::vector<double> UpgradePrices();
};

}  // namespace fry
