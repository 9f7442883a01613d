#pragma once

#include <string>

#include "ui/PopupObjectParent.h"

namespace fry {

class Slider;

// The settings popup (slot settingPopup): music and effect volumes, and the language.
class SettingPopupScript : public PopupObjectParent {
  public:
    Slider* BGMSlider = nullptr;
    Slider* SFXSlider = nullptr;

    void ShowPopup();
    void HidePopup();
    // Puts the sliders where the player left them.
    void PopupStart() override;
    void OnBgmSliderChange();
    void OnSfxSliderChange();
    // Speaks that language from now on.
    void SwitchLanguage(const std::string& code);
};

}  // namespace fry
