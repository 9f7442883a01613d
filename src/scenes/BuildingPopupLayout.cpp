/*
 * Builds the building popup from constant tables of elements and wires the results into a
 * BuildingUpgradePopup on the slot. The tables hold places, sizes and terms; Build turns them into
 * objects inside one frame, then looks the objects up by id to fill the popup's pointers. The
 * effect rows are the exception: one template row is built once per effect under a stacking node,
 * which places them. Everything the popup shows later goes through the pointers set here.
 */
#include "scenes/BuildingPopupLayout.h"

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "management/BuildingUpgradePopup.h"
#include "scenes/LayoutElements.h"
#include "scenes/PanelKit.h"
#include "scenes/PopupLayer.h"
#include "scenes/VerticalStack.h"

namespace fry {
namespace {

using Kind = LayoutElement::Kind;
using enum BuildingPopupLayout::Building;
using enum BuildingPopupLayout::EffectRow;
using enum BuildingPopupLayout::Upgrade;

constexpr int kSmall = PanelKit::kSmallSize;
constexpr TextAnchor kCentre = TextAnchor::MiddleCenter;
constexpr Color kMuted = PanelKit::kMuted;
// Shared by the next building's picture and the top building's, which starts hidden, so that
// either appears in the same spot.
constexpr Vec2 kPictureAt{0.0f, 168.0f};
constexpr Vec2 kPictureSize{440.0f, 440.0f};
// The rows that are shown stand together in the middle of their space, without gaps.
constexpr float kRowSpacing = 65.0f;

// The effects' node is as high as all its rows together: four rows of 65 make 260. A change of the
// row count or spacing moves its edges, and its centre at -272.5 then needs another look against
// the label above and the rule below.
constexpr LayoutElement kBuilding[] = {
    {Kind::Term, NextBuildingLabel, {0, 490}, {760, 50}, "", "nextBuilding", kSmall, kCentre, kMuted},
    {Kind::Term, NextBuildingName, {0, 430}, {820, 80}, "", "", 54},
    // The building stands on the pavement of a view of the evening sky, which fills the space
    // above a low building.
    {Kind::Picture, BuildingBackdrop, {0, 146}, {620, 468}, "UI/building_backdrop"},
    {Kind::Picture, NextBuildingPicture, kPictureAt, kPictureSize},
    {.kind = Kind::Picture,
     .name = TopBuildingPicture,
     .position = kPictureAt,
     .size = kPictureSize,
     .hidden = true},
    {Kind::Term, BuildingEffectsLabel, {0, -115}, {760, 50}, "", "buildingEffects", kSmall, kCentre, kMuted},
    {Kind::Node,
     BuildingPopupLayout::Building::BuildingEffects,
     {0, -272.5f},
     {820, kRowSpacing* BuildingUpgradePopup::kRowCount}},
};
// Stops the build when the table and its ids fall out of step, for example after an id is added
// without its row.
static_assert(RowsFollowIds<BuildingPopupLayout::Building>(kBuilding));

// Placed by the column's VerticalStack.
constexpr LayoutElement kEffectRow[] = {
    {.kind = Kind::Term,
     .name = BuildingEffect,
     .position = {0, 0},
     .size = {820, 60},
     .term = "buildingEffect",
     .fontSize = 38,
     .numbered = true,
     .numberedTerm = true},
};
static_assert(RowsFollowIds<BuildingPopupLayout::EffectRow>(kEffectRow));

// The label and the amount share the height -475, just under the rule at -420, and so read as one
// line above the button.
constexpr LayoutElement kUpgrade[] = {
    {Kind::Rule, BuildingRule, {0, -420}, {860, 0}},
    {Kind::Term,
     BuildingCostLabel,
     {-300, -475},
     {260, 60},
     "",
     "buildingCost",
     kSmall,
     TextAnchor::MiddleLeft,
     kMuted},
    {Kind::IconAmount, BuildingCost, {150, -475}, {560, 0}, "Icons/gold", "", 44, TextAnchor::MiddleLeft},
    {Kind::Button,
     BuildingUpgradeButton,
     {0, -580},
     {380, 110},
     PanelKit::kButtonEnabled,
     "buildingUpgrade",
     PanelKit::kBodySize},
};
static_assert(RowsFollowIds<BuildingPopupLayout::Upgrade>(kUpgrade));

}  // namespace

BuildingUpgradePopup* BuildingPopupLayout::Build(Runtime& rt, GameObject* slot) {
    auto* popup = slot->AddComponent<BuildingUpgradePopup>();
    popup->buttonEnabledImage = Resources::LoadSprite(PanelKit::kButtonEnabled);
    popup->buttonDisabledImage = Resources::LoadSprite(PanelKit::kButtonDisabled);
    // Picture files count from 1 but the vector from 0, so buildingImages[0] is the picture of
    // building 1. There are as many pictures as the popup has prices.
    for (int b = 1; b <= static_cast<int>(popup->price.size()); ++b) {
        popup->buildingImages.push_back(Resources::LoadSprite("Buildings/" + std::to_string(b)));
    }
    GameObject* frame =
        PanelKit::Frame(rt, slot, Vec2(PopupLayer::kFrameWidth, PopupLayer::kFrameHeight), "buildingTitle");
    PanelKit::CloseButton(rt, frame)->onClick.Add(Action::Method(popup, &BuildingUpgradePopup::HidePopup));

    const LayoutElements e = LayoutElements::Build(rt, frame, kBuilding);
    popup->nextBuildingLabel = e.Object(NextBuildingLabel);
    popup->nextBuildingText = e.Get<Text>(NextBuildingName);
    popup->nextBuildingImage = e.Get<Image>(NextBuildingPicture);
    popup->topBuildingImage = e.Get<Image>(TopBuildingPicture);
    // The stack's spacing is the constant that sized the node, so a full set of rows fills it
    // exactly.
    GameObject* rows = e.Object(Building::BuildingEffects);
    rows->AddComponent<VerticalStack>()->spacing = kRowSpacing;
    // The index numbers the row's object and its term, and is also the effect's place in
    // effectText. The zero position is only a start, since the stack places the row.
    for (int i = 0; i < BuildingUpgradePopup::kRowCount; ++i) {
        popup->effectText[static_cast<std::size_t>(i)] =
            LayoutElements::BuildNumbered(rt, rows, kEffectRow, i, Vec2()).Get<Text>(BuildingEffect);
    }
    // A second set of elements in the same frame; its ids are looked up in u, not in e.
    const LayoutElements u = LayoutElements::Build(rt, frame, kUpgrade);
    popup->costText = u.Get<Text>(BuildingCost);
    popup->upgradeButton = u.Get<Button>(BuildingUpgradeButton);
    popup->upgradeButton->onClick.Add(Action::Method(popup, &BuildingUpgradePopup::UpgradeBuilding));
    return popup;
}

}  // namespace fry
