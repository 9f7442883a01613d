/*
 * Builds the name popup from one table of rows on a small frame and hands its input field to a
 * NamePopupScript. The confirm button and the field's submit both end in the script's
 * OnSetNameButtonClicked, so a name takes one path however it is entered.
 */
#include "scenes/NamePopupLayout.h"

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "scenes/LayoutElements.h"
#include "scenes/PanelKit.h"
#include "ui/NamePopupScript.h"

namespace fry {
namespace {

using Kind = LayoutElement::Kind;
using enum NamePopupLayout::Element;

// At 640 high the header band ends 176 above the centre, and the hint's top edge is at 115 + 50 =
// 165, just below it.
constexpr Vec2 kFrameSize{900.0f, 640.0f};
constexpr LayoutElement kElements[] = {
    {Kind::Term, NameHint, {0.0f, 115.0f}, {780.0f, 100.0f}, "", "nameHint", 38},
    {Kind::InputField, NameInput, {0.0f, -15.0f}, {700.0f, 120.0f}, "", "namePlaceholder"},
    {Kind::Button,
     NameConfirmButton,
     {0.0f, -185.0f},
     {360.0f, 120.0f},
     PanelKit::kButtonEnabled,
     "nameConfirm"},
};
static_assert(RowsFollowIds<NamePopupLayout::Element>(kElements));

}  // namespace

void NamePopupLayout::Build(Runtime& rt, GameObject* slot) {
    auto* popup = slot->AddComponent<NamePopupScript>();
    // No close button: the shop needs its name.
    GameObject* frame = PanelKit::Frame(rt, slot, kFrameSize, "nameTitle", true);
    const LayoutElements e = LayoutElements::Build(rt, frame, kElements);

    popup->targetInput = e.Get<InputField>(NameInput);
    // The limit comes from the script's own constant, so field and script agree on the length.
    popup->targetInput->characterLimit = static_cast<int>(NamePopupScript::kMaxNameLength);
    PanelKit::Bind(e.Get<Button>(NameConfirmButton), popup, &NamePopupScript::OnSetNameButtonClicked);
    // Return in the field is the button.
    popup->targetInput->onSubmit.AddListener(
        popup, [popup](const std::string&) { popup->OnSetNameButtonClicked(); });
}

}  // namespace fry
