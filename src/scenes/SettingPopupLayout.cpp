/*
 * Fills a slot with the settings popup and wires it up. The script goes on the slot, while the
 * frame and its controls are built beneath it from a table of elements. The finished controls are
 * then looked up by name, so the script's slider fields and the listeners can be set only after
 * the table has been built.
 */
#include "scenes/SettingPopupLayout.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Slider.h"
#include "scenes/LanguageChoiceLook.h"
#include "scenes/LayoutElements.h"
#include "scenes/PanelKit.h"
#include "ui/SettingPopupScript.h"

namespace fry {
namespace {

using Kind = LayoutElement::Kind;

constexpr Vec2 kFrameSize{900.0f, 1000.0f};
// The names are the keys for the lookups in Build, so rename both together. The two buttons, 300
// wide at -170 and 170, leave a gap of 40 between them.
constexpr LayoutElement kElements[] = {
    {Kind::Term, "BgmLabel", {0.0f, 280.0f}, {700.0f, 80.0f}, "", "bgmLabel"},
    {Kind::Slider, "BgmSlider", {0.0f, 160.0f}, {700.0f, 50.0f}},
    {Kind::Term, "SfxLabel", {0.0f, 40.0f}, {700.0f, 80.0f}, "", "sfxLabel"},
    {Kind::Slider, "SfxSlider", {0.0f, -50.0f}, {700.0f, 50.0f}},
    {Kind::Term, "LanguageLabel", {0.0f, -180.0f}, {700.0f, 80.0f}, "", "languageLabel"},
    {Kind::Button,
     "KoreanButton",
     {-170.0f, -300.0f},
     {300.0f, 110.0f},
     PanelKit::kButtonEnabled,
     "languageKorean"},
    {Kind::Button,
     "EnglishButton",
     {170.0f, -300.0f},
     {300.0f, 110.0f},
     PanelKit::kButtonEnabled,
     "languageEnglish"},
};

}  // namespace

void SettingPopupLayout::Build(Runtime& rt, GameObject* slot) {
    auto* popup = slot->AddComponent<SettingPopupScript>();
    GameObject* frame = PanelKit::Frame(rt, slot, kFrameSize, "settingTitle");
    PanelKit::Bind(PanelKit::CloseButton(rt, frame), popup, &SettingPopupScript::HidePopup);
    const LayoutElements e = LayoutElements::Build(rt, frame, kElements);

    popup->BGMSlider = e.Get<Slider>("BgmSlider");
    popup->SFXSlider = e.Get<Slider>("SfxSlider");
    // The value passed by the slider is dropped, as the popup's handler takes no argument.
    popup->BGMSlider->onValueChanged.AddListener(popup, [popup](float) { popup->OnBgmSliderChange(); });
    popup->SFXSlider->onValueChanged.AddListener(popup, [popup](float) { popup->OnSfxSliderChange(); });
    auto* korean = e.Get<Button>("KoreanButton");
    auto* english = e.Get<Button>("EnglishButton");
    PanelKit::Bind(korean, popup, &SettingPopupScript::OnKoreanClicked);
    PanelKit::Bind(english, popup, &SettingPopupScript::OnEnglishClicked);
    // Pairs each button with its language code; a further language needs a pair here besides its
    // row in the table and its click handler.
    frame->AddComponent<LanguageChoiceLook>()->buttons = {{korean, "ko"}, {english, "en"}};
}

}  // namespace fry
