/*
 * Builds the settings row that switches the device's vibration, and keeps the button's text in
 * step with the setting. Application holds the setting itself; the component holds only the text
 * to change, so a press flips the setting there and then reads it back to choose the term.
 */
#include "scenes/VibrationRow.h"

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Localize.h"
#include "scenes/LayoutElements.h"
#include "scenes/PanelKit.h"

namespace fry {
namespace {

using Kind = LayoutElement::Kind;
using enum VibrationRow::Element;

constexpr LayoutElement kVibration[] = {
    {Kind::Term, VibrationLabel, {-140.0f, -65.0f}, {520.0f, 80.0f}, "", "settingsVibration"},
    {Kind::Button,
     VibrationButton,
     {280.0f, -65.0f},
     {240.0f, 100.0f},
     PanelKit::kButtonEnabled,
     "settingsVibrationOn"},
};
static_assert(RowsFollowIds<VibrationRow::Element>(kVibration));
constexpr float kVibrationHeight = 140.0f;

}  // namespace

float VibrationRow::Build(Runtime& rt, GameObject* row, SettingPopupScript&) {
    const LayoutElements e = LayoutElements::Build(rt, row, kVibration);
    // The row's object stays, but gets no component and no bound button.
    if (!Application::canVibrate()) {
        row->SetActive(false);
        return 0.0f;
    }
    auto* self = row->AddComponent<VibrationRow>();
    self->state_ = e.Object(VibrationButton)->GetComponentInChildren<Localize>(true);
    PanelKit::Bind(e.Get<Button>(VibrationButton), self, &VibrationRow::OnToggle);
    // The table gives the button the "on" term whatever the setting is, so the real state is shown
    // at once.
    self->Show();
    return kVibrationHeight;
}

void VibrationRow::OnToggle() {
    Application::SetVibrationOn(!Application::vibrationOn());
    Show();
}

void VibrationRow::Show() {
    if (state_ != nullptr) {
        state_->SetTerm(Application::vibrationOn() ? "settingsVibrationOn" : "settingsVibrationOff");
    }
}

}  // namespace fry
