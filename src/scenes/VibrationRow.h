#pragma once

#include "engine/Component.h"
#include "scenes/ElementIds.h"

namespace fry {

class GameObject;
class Localize;
class Runtime;
class SettingPopupScript;

// The settings' "Vibration" row, where the device vibrates (a phone's browser): a button that
// turns the short vibrations of a sale and of a prize on or off.
class VibrationRow : public Component {
  public:
#define FRYSHOP_VIBRATION_ELEMENTS(X) \
    X(VibrationLabel)                 \
    X(VibrationButton)
    FRYSHOP_ELEMENT_IDS(Element, FRYSHOP_VIBRATION_ELEMENTS)

    // A settings row builder (SettingRow): hidden, with no height, where nothing vibrates.
    static float Build(Runtime& rt, GameObject* row, SettingPopupScript& popup);

    void OnToggle();

  private:
    void Show();

    Localize* state_ = nullptr;
};

}  // namespace fry
