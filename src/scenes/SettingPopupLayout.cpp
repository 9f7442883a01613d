/*
 * Fills a slot with the settings popup: a titled frame with a close button and a scrolling list.
 * Build goes through a table of rows, makes a row of no height for each and calls its builder,
 * which adds the controls, connects them to the one SettingPopupScript and returns the height the
 * row then takes. The script is therefore created before any row, and the list is refreshed again
 * after the last height is known.
 */
#include "scenes/SettingPopupLayout.h"

#include <algorithm>
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/LanguageInfo.h"
#include "engine/Localization.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "scenes/CloudSaveRow.h"
#include "scenes/LanguageChoiceLook.h"
#include "scenes/LayoutElements.h"
#include "scenes/NewGameRow.h"
#include "scenes/PanelKit.h"
#include "scenes/SaveFileRow.h"
#include "scenes/SceneKit.h"
#include "scenes/ScrollList.h"
#include "scenes/SettingRow.h"
#include "scenes/VibrationRow.h"
#include "ui/SettingPopupScript.h"

namespace fry {
namespace {

using Kind = LayoutElement::Kind;
using enum SettingPopupLayout::Music;
using enum SettingPopupLayout::Effects;
using enum SettingPopupLayout::Language;

constexpr Vec2 kFrameSize{900.0f, 1000.0f};
// The list's window: from under the title band (and the touches of its cross) to the
// panel's bottom edge.
constexpr Vec2 kListPosition{0.0f, -45.0f};
constexpr Vec2 kListSize{SettingRow::kWidth, 810.0f};

constexpr LayoutElement kMusic[] = {
    {Kind::Term, BgmLabel, {0.0f, -90.0f}, {700.0f, 80.0f}, "", "bgmLabel"},
    {Kind::Slider, BgmSlider, {0.0f, -210.0f}, {700.0f, 50.0f}},
};
static_assert(RowsFollowIds<SettingPopupLayout::Music>(kMusic));
// The row's height is stated, not measured, so it has to change together with the positions in the
// table above.
constexpr float kMusicHeight = 250.0f;

constexpr LayoutElement kEffects[] = {
    {Kind::Term, SfxLabel, {0.0f, -80.0f}, {700.0f, 80.0f}, "", "sfxLabel"},
    {Kind::Slider, SfxSlider, {0.0f, -170.0f}, {700.0f, 50.0f}},
};
static_assert(RowsFollowIds<SettingPopupLayout::Effects>(kEffects));
constexpr float kEffectsHeight = 230.0f;

constexpr LayoutElement kLanguage[] = {
    {Kind::Term, LanguageLabel, {0.0f, -70.0f}, {700.0f, 80.0f}, "", "languageLabel"},
};
// One button per language offered, two to a line, each named after the language in English
// ("KoreanButton") and labelled with its own name.
constexpr Vec2 kLanguageButton{300.0f, 110.0f};
// Buttons 300 wide centred at -170 and 170 leave a gap of 40 between the columns.
constexpr float kLanguageColumn = 170.0f;
constexpr float kLanguageFirstLine = -190.0f;
constexpr float kLanguageLineStep = 130.0f;
static_assert(RowsFollowIds<SettingPopupLayout::Language>(kLanguage));
// Enough for the label and one line of buttons; BuildLanguage adds a step for each further line.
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
    LayoutElements::Build(rt, row, kLanguage);
    auto* look = row->AddComponent<LanguageChoiceLook>();
    int index = 0;
    for (const LanguageInfo& info : Localization::Described()) {
        if (info.pseudo) {
            continue;
        }
        const int line = index / 2;
        const float x = index % 2 == 0 ? -kLanguageColumn : kLanguageColumn;
        const float y = kLanguageFirstLine - kLanguageLineStep * static_cast<float>(line);
        Button* button = SceneKit::MakeButton(rt, row, SettingPopupLayout::ButtonName(info), Vec3(x, y, 0.0f),
                                              kLanguageButton, PanelKit::kButtonEnabled);
        // A long name gets smaller rather than spill out of its button.
        SceneKit::ShrinkToFit(
            SceneKit::Label(rt, button->gameObject(), "Label", Vec3(), kLanguageButton, info.name,
                            SceneKit::kDefaultFontSize, TextAnchor::MiddleCenter, SceneKit::kButtonTextColor),
            true);
        // The click comes after this loop has ended, so the handler keeps its own copy of the
        // code.
        const std::string code = info.code;
        PanelKit::OnClick(button, row, [&popup, code] { popup.SwitchLanguage(code); });
        look->buttons.emplace_back(button, code);
        ++index;
    }
    // Rounds up, so three buttons take two lines and the row is 270 + 130 = 400 tall. With no
    // buttons, lines is 0 and max keeps the height at 270 instead of letting it drop by a step.
    const int lines = (index + 1) / 2;
    return kLanguageHeight + kLanguageLineStep * static_cast<float>(std::max(0, lines - 1));
}

// The settings, top to bottom. A new setting is a row here and its builder.
constexpr SettingRow kRows[] = {
    {"MusicRow", &BuildMusic},
    {"EffectsRow", &BuildEffects},
    {"LanguageRow", &BuildLanguage},
    {"CloudSaveRow", &CloudSaveRow::Build},
    {"SaveFileRow", &SaveFileRow::Build},
    {"VibrationRow", &VibrationRow::Build},
    // Last, out of the way of a hurried touch: it replaces the game.
    {"NewGameRow", &NewGameRow::Build},
};

}  // namespace

// Drops plain spaces and keeps every other character: "Old English" becomes "OldEnglishButton".
std::string SettingPopupLayout::ButtonName(const LanguageInfo& language) {
    std::string name;
    for (char c : language.englishName) {
        if (c != ' ') {
            name.push_back(c);
        }
    }
    return name + "Button";
}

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
    // ScrollList::Row refreshes the list while the new row's height is still 0, so this call is
    // the one that comes after all the heights are set.
    list->Refresh();
}

}  // namespace fry
