/*
 * Builds the raw-chicken purchase from one table and connects it with a ChickenBuyPopupScript in
 * both directions. The script receives pointers to the field, the slider and the three figures,
 * and the controls call back into the script. The count can be typed or dragged, and each way has
 * its own callback.
 */
#include "scenes/ChickenBuyPopupLayout.h"

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "management/ChickenBuyPopupScript.h"
#include "scenes/LayoutElements.h"
#include "scenes/PanelKit.h"

namespace fry {
namespace {

using Kind = LayoutElement::Kind;
using enum ChickenBuyPopupLayout::Element;
constexpr TextAnchor kLeft = TextAnchor::MiddleLeft;
constexpr TextAnchor kRight = TextAnchor::MiddleRight;

// In the first two rows under the slider the label spans -370 to 10 and the figure 20 to 380. The
// third label is 480 wide about -130, so it still starts at -370 but ends at 110, 90 into the
// figure's box; that works because the figures are aligned right.
constexpr Vec2 kFrameSize{900.0f, 1100.0f};
// The three rows under the slider: a label on the left, its figure on the right.
constexpr LayoutElement kElements[] = {
    {Kind::Picture, ChickenIcon, {0.0f, 280.0f}, {200.0f, 200.0f}, "Icons/raw_chicken"},
    {Kind::InputField, CountInput, {0.0f, 110.0f}, {500.0f, 110.0f}, "", "buyChickenPlaceholder"},
    {Kind::Slider, CountSlider, {0.0f, -20.0f}, {700.0f, 50.0f}},
    {Kind::Term, CountLabel, {-180.0f, -130.0f}, {380.0f, 70.0f}, "", "buyChickenCount", 40, kLeft},
    {Kind::Label, RawChickenValue, {200.0f, -130.0f}, {360.0f, 70.0f}, "", "", 40, kRight},
    {Kind::Term, CostLabel, {-180.0f, -210.0f}, {380.0f, 70.0f}, "", "buyChickenCost", 40, kLeft},
    {Kind::Label, CostValue, {200.0f, -210.0f}, {360.0f, 70.0f}, "", "", 40, kRight},
    // The longest label may run on into its figure's empty left side, its left edge kept.
    {Kind::Term, MaxLabel, {-130.0f, -290.0f}, {480.0f, 70.0f}, "", "buyChickenMax", 40, kLeft},
    {Kind::Label, MaxValue, {200.0f, -290.0f}, {360.0f, 70.0f}, "", "", 40, kRight},
    {Kind::Button,
     BuyButton,
     {0.0f, -420.0f},
     {400.0f, 120.0f},
     PanelKit::kButtonEnabled,
     "buyChickenConfirm"},
};
// The rows must keep the order of the ids in the header, or the build stops here.
static_assert(RowsFollowIds<ChickenBuyPopupLayout::Element>(kElements));

}  // namespace

void ChickenBuyPopupLayout::Build(Runtime& rt, GameObject* slot) {
    auto* popup = slot->AddComponent<ChickenBuyPopupScript>();
    GameObject* frame = PanelKit::Frame(rt, slot, kFrameSize, "buyChickenTitle");
    PanelKit::Bind(PanelKit::CloseButton(rt, frame), popup, &ChickenBuyPopupScript::OnCloseButtonClicked);
    const LayoutElements e = LayoutElements::Build(rt, frame, kElements);

    popup->rawChickenInput = e.Get<InputField>(CountInput);
    popup->rawChickenInput->keyboard = InputField::Keyboard::Digits;
    popup->targetSlider = e.Get<Slider>(CountSlider);
    popup->rawChicken = e.Get<Text>(RawChickenValue);
    popup->cost = e.Get<Text>(CostValue);
    popup->maxRawChicken = e.Get<Text>(MaxValue);
    PanelKit::Bind(e.Get<Button>(BuyButton), popup, &ChickenBuyPopupScript::OnConfirmButtonClicked);
    // The listeners drop the value they are given, so the script has to take the count from the
    // field or slider stored above. Those pointers are therefore set before the listeners are
    // added.
    popup->rawChickenInput->onValueChanged.AddListener(
        popup, [popup](const std::string&) { popup->OnInputFieldChanged(); });
    // Submitting the field confirms the purchase by the same method as the buy button.
    popup->rawChickenInput->onSubmit.AddListener(
        popup, [popup](const std::string&) { popup->OnConfirmButtonClicked(); });
    popup->targetSlider->onValueChanged.AddListener(popup, [popup](float) { popup->OnSliderChanged(); });
}

}  // namespace fry
