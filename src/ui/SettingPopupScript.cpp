/*
 * Links the settings popup to the player's record and the sound managers. PopupStart fills the
 * sliders from the record, and each slider handler writes the new value back to it before asking
 * the managers to adjust, while opening and closing go through PopupManager.
 */
#include "ui/SettingPopupScript.h"

#include "audio/BGMManager.h"
#include "audio/EffectSoundManager.h"
#include "engine/Localization.h"
#include "engine/Slider.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"

namespace fry {

void SettingPopupScript::ShowPopup() {
    EffectSoundManager::PlayClick();
    if (PopupManager* manager = PopupManager::instance) {
        manager->PopupWithPause(objectIndex::settingPopup, {}, true, Action(), Action());
    }
}

void SettingPopupScript::HidePopup() {
    EffectSoundManager::PlayClick();
    if (PopupManager* manager = PopupManager::instance) {
        // HidePopup is given no slot, so targetIndex has to name this popup before the call.
        manager->targetIndex = static_cast<int>(objectIndex::settingPopup);
        manager->HidePopup(true);
    }
}

void SettingPopupScript::PopupStart() {
    PopupObjectParent::PopupStart();
    const MainSave& record = SaveManager::PlayerData();
    // Both volumes are copied before either slider is set, so nothing that SetValue sets off can
    // change the second one first.
    const float bgm = record.bgmMaxVolume;
    const float sfx = record.sfxMaxVolume;
    if (BGMSlider != nullptr) {
        BGMSlider->SetValue(bgm);
    }
    if (SFXSlider != nullptr) {
        SFXSlider->SetValue(sfx);
    }
}

void SettingPopupScript::OnBgmSliderChange() {
    if (BGMSlider == nullptr) {
        return;
    }
    MainSave& record = SaveManager::PlayerData();
    record.bgmVolume = BGMSlider->value();
    // PopupStart reads only the max field, so without this line the slider would reopen at its old
    // place.
    record.bgmMaxVolume = BGMSlider->value();
    if (EffectSoundManager::instance != nullptr) {
        EffectSoundManager::instance->AdjustAudios();
    }
    if (BGMManager::instance != nullptr) {
        BGMManager::instance->AdjustBGM();
    }
}

void SettingPopupScript::OnSfxSliderChange() {
    if (SFXSlider == nullptr) {
        return;
    }
    MainSave& record = SaveManager::PlayerData();
    record.sfxVolume = SFXSlider->value();
    record.sfxMaxVolume = SFXSlider->value();
    if (EffectSoundManager::instance != nullptr) {
        EffectSoundManager::instance->AdjustAudios();
    }
}

void SettingPopupScript::SwitchLanguage(const std::string& code) {
    EffectSoundManager::PlayClick();
    Localization::SetLanguage(code);
}

}  // namespace fry
