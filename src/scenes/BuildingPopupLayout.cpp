/*
 * Builds the building popup inside its slot and wires it up. The popup component is created first,
 * because the rest of the code stores its texts, pictures and buttons in that component's fields
 * and binds the clicks to its methods. Positions run downward in the frame, from the next
 * building's name through the picture and the effect rows to the price and the upgrade button.
 */
#include "scenes/BuildingPopupLayout.h"

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "management/BuildingUpgradePopup.h"
#include "scenes/PanelKit.h"
#include "scenes/PopupLayer.h"
#include "scenes/SceneKit.h"
#include "scenes/VerticalStack.h"

namespace fry {

BuildingUpgradePopup* BuildingPopupLayout::Build(Runtime& rt, GameObject* slot) {
    auto* popup = slot->AddComponent<BuildingUpgradePopup>();
    popup->buttonEnabledImage = Resources::LoadSprite(PanelKit::kButtonEnabled);
    popup->buttonDisabledImage = Resources::LoadSprite(PanelKit::kButtonDisabled);
    // File numbers start at 1 while the list starts at 0, so buildingImages[0] is "Buildings/1".
    // The number of pictures follows the number of prices, so a longer price list needs a picture
    // for each added entry.
    for (int b = 1; b <= static_cast<int>(popup->price.size()); ++b) {
        popup->buildingImages.push_back(Resources::LoadSprite("Buildings/" + std::to_string(b)));
    }
    GameObject* frame =
        PanelKit::Frame(rt, slot, Vec2(PopupLayer::kFrameWidth, PopupLayer::kFrameHeight), "buildingTitle");
    PanelKit::CloseButton(rt, frame)->onClick.Add(Action::Method(popup, &BuildingUpgradePopup::HidePopup));

    popup->nextBuildingLabel =
        SceneKit::Term(rt, frame, "NextBuildingLabel", Vec3(0.0f, 490.0f, 0.0f), Vec2(760.0f, 50.0f),
                       "nextBuilding", PanelKit::kSmallSize, TextAnchor::MiddleCenter, PanelKit::kMuted)
            ->gameObject();
    // The name has no term at build time, as it depends on which building comes next.
    popup->nextBuildingText =
        SceneKit::Term(rt, frame, "NextBuildingName", Vec3(0.0f, 430.0f, 0.0f), Vec2(820.0f, 80.0f), "", 54);
    // The building stands on the pavement of a view of the evening sky, which fills the space
    // above a low building.
    SceneKit::Picture(rt, frame, "BuildingBackdrop", Vec3(0.0f, 146.0f, 0.0f), Vec2(620.0f, 468.0f),
                      "UI/building_backdrop");
    // Both building pictures share this place and size, so a change here moves them together.
    constexpr Vec3 kPictureAt{0.0f, 168.0f, 0.0f};
    constexpr Vec2 kPictureSize{440.0f, 440.0f};
    popup->nextBuildingImage =
        SceneKit::Picture(rt, frame, "NextBuildingPicture", kPictureAt, kPictureSize, "");
    popup->topBuildingImage =
        SceneKit::Picture(rt, frame, "TopBuildingPicture", kPictureAt, kPictureSize, "");
    // The two pictures would cover each other, so the one for the top building starts switched
    // off.
    popup->topBuildingImage->gameObject()->SetActive(false);

    SceneKit::Term(rt, frame, "BuildingEffectsLabel", Vec3(0.0f, -115.0f, 0.0f), Vec2(760.0f, 50.0f),
                   "buildingEffects", PanelKit::kSmallSize, TextAnchor::MiddleCenter, PanelKit::kMuted);
    // The rows that are shown stand together in the middle of their space, without gaps.
    constexpr float kRowSpacing = 65.0f;
    // With four rows the node is 260 high and spans y from -142.5 to -402.5. That fits between the
    // label above, which ends at -140, and the rule at -420. Another row or a larger spacing would
    // need these positions moved.
    GameObject* rows = SceneKit::Node(rt, frame, "BuildingEffects", Vec3(0.0f, -272.5f, 0.0f),
                                      Vec2(820.0f, kRowSpacing * BuildingUpgradePopup::kRowCount));
    rows->AddComponent<VerticalStack>()->spacing = kRowSpacing;
    for (int i = 0; i < BuildingUpgradePopup::kRowCount; ++i) {
        const std::string n = std::to_string(i);
        // The index ties three things together: the slot in effectText, the object's name and the
        // term "buildingEffect0" onward. The rows get no position of their own, since the
        // VerticalStack on their parent places them, and each is 60 high within a step of 65.
        popup->effectText[static_cast<std::size_t>(i)] = SceneKit::Term(
            rt, rows, "BuildingEffect" + n, Vec3(), Vec2(820.0f, 60.0f), "buildingEffect" + n, 38);
    }
    PanelKit::Rule(rt, frame, "BuildingRule", -420.0f, 860.0f);
    // Centred at -300 and 260 wide, the label runs from -430 to -170, which leaves the right side
    // of the line to the amount.
    SceneKit::Term(rt, frame, "BuildingCostLabel", Vec3(-300.0f, -475.0f, 0.0f), Vec2(260.0f, 60.0f),
                   "buildingCost", PanelKit::kSmallSize, TextAnchor::MiddleLeft, PanelKit::kMuted);
    popup->costText = PanelKit::IconAmount(rt, frame, "BuildingCost", "Icons/gold",
                                           Vec3(150.0f, -475.0f, 0.0f), 560.0f, 44);
    popup->upgradeButton = PanelKit::Purchase(rt, frame, "BuildingUpgradeButton", Vec3(0.0f, -580.0f, 0.0f),
                                              Vec2(380.0f, 110.0f), "buildingUpgrade");
    // The button calls the popup directly, so the popup component has to live as long as the
    // button does.
    popup->upgradeButton->onClick.Add(Action::Method(popup, &BuildingUpgradePopup::UpgradeBuilding));
    return popup;
}

}  // namespace fry
