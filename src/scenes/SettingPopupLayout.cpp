#include "scenes/SettingPopupLayout.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "scenes/LanguageChoiceLook.h"
#include "scenes/LayoutElements.h"
#include "scenes/PanelKit.h"
#include "scenes/ScrollList.h"
#include "scenes/SettingRow.h"
#include "ui/SettingPopupScript.h"

namespace fry {
namespace {

using Kind = LayoutElement::Kind;
using enum SettingPopupLayout::Music;
using enum SettingPopupLayout::Effects;
using enum SettingPopupLayout::Language;

constexpr Vec2 kFrameSize{900.0f, 1000.0f};
// The list's window: from under the title band to the panel's bottom edge.
constexpr Vec2 kListPosition{0.0f, -40.0f};
constexpr Vec2 kListSize{SettingRow::kWidth, 820.0f};

constexpr LayoutElement kMusic[] = {
    {Kind::Term, BgmLabel, {0.0f, -90.0f}, {700.0f, 80.0f}, "", "bgmLabel"},
    {Kind::Slider, BgmSlider, {0.0f, -210.0f}, {700.0f, 50.0f}},
};
static_assert(RowsFollowIds<SettingPopupLayout::Music>(kMusic));
constexpr float kMusicHeight = 250.0f;

constexpr LayoutElement kEffects[] = {
    {Kind::Term, SfxLabel, {0.0f, -80.0f}, {700.0f, 80.0f}, "", "sfxLabel"},
    {Kind::Slider, SfxSlider, {0.0f, -170.0f}, {700.0f, 50.0f}},
};
static_assert(RowsFollowIds<SettingPopupLayout::Effects>(kEffects));
constexpr float kEffectsHeight = 230.0f;

constexpr LayoutElement kLanguage[] = {
    {Kind::Term, LanguageLabel, {0.0f, -70.0f}, {700.0f, 80.0f}, "", "languageLabel"},
    {Kind::Button,
     KoreanButton,
     {-170.0f, -190.0f},
     {300.0f, 110.0f},
     PanelKit::kButtonEnabled,
     "languageKorean"},
    {Kind::Button,
     EnglishButton,
     {170.0f, -190.0f},
     {300.0f, 110.0f},
     PanelKit::kButtonEnabled,
     "languageEnglish"},
};
static_assert(RowsFollowIds<SettingPopupLayout::Language>(kLanguage));
constexpr float kLanguageHeight = 270.0f;

float BuildMusic(Runtime& rt, GameObject* row, SettingPopupScript& popup) {
    const LayoutElements e = LayoutElements::Build(rt, row, kMusic);
    popup.BGMSlider = e.Get<Slider>(BgmSlider);
    SettingPopupScript* p = &popup;
    popup.BGMSlider->onValueChanged.AddListener(p, [p](float) { p->OnBgmSliderChange(); });
    return kMusicHeight;
}

float BuildEffects(Runtime& rt, GameObject* row, SettingPopupScript& popup) {
    const LayoutElements e = LayoutElements::Build(rt, row, kEffects);
    popup.SFXSlider = e.Get<Slider>(SfxSlider);
    SettingPopupScript* p = &popup;
    popup.SFXSlider->onValueChanged.AddListener(p, [p](float) { p->OnSfxSliderChange(); });
    return kEffectsHeight;
}

float BuildLanguage(Runtime& rt, GameObject* row, SettingPopupScript& popup) {
    const LayoutElements e = LayoutElements::Build(rt, row, kLanguage);
    auto* korean = e.Get<Button>(KoreanButton);
    auto* english = e.Get<Button>(EnglishButton);
    PanelKit::Bind(korean, &popup, &SettingPopupScript::OnKoreanClicked);
    PanelKit::Bind(english, &popup, &SettingPopupScript::OnEnglishClicked);
    row->AddComponent<LanguageChoiceLook>()->buttons = {{korean, "ko"}, {english, "en"}};
    return kLanguageHeight;
}

// The settings, top to bottom. A new setting is a row here and its builder.
constexpr SettingRow kRows[] = {
    {"MusicRow", &BuildMusic},
    {"EffectsRow", &BuildEffects},
    {"LanguageRow", &BuildLanguage},
};

}  // namespace

void SettingPopupLayout::Build(Runtime& rt, GameObject* slot) {
    auto* popup = slot->AddComponent<SettingPopupScript>();
    GameObject* frame = PanelKit::Frame(rt, slot, kFrameSize, "settingTitle");
    PanelKit::Bind(PanelKit::CloseButton(rt, frame), popup, &SettingPopupScript::HidePopup);
    ScrollView* list =
        ScrollList::Make(rt, frame, "SettingList", Vec3(kListPosition.x, kListPosition.y, 0.0f), kListSize);
    for (const SettingRow& r : kRows) {
        GameObject* row = ScrollList::Row(rt, list, r.name, 0.0f);
        row->size.y = r.build(rt, row, *popup);
    }
    list->Refresh();
}

}  // namespace fry
