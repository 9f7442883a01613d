#pragma once

#include <string>
#include <string_view>

#include "ui/PopupObjectParent.h"

namespace fry {

class InputField;
class Slider;
class Text;

// The day's raw-chicken purchase (slot newChickenPopup), the rules' RawChickenCommand. The
// number runs from 1 to a limit, the larger of what the money buys and the best day's sales; the player types
// it or moves the slider, each of which sets the other (the other's handler runs nested), and every change
// comes to rest on a whole number within the limit with its price shown. A field the player empties stays
// empty while it stands for 1, so typing after clearing gives exactly what was typed.
class ChickenBuyPopupScript : public PopupObjectParent {
  public:
    InputField* rawChickenInput = nullptr;
    // From 1 / limit to 1.
    Slider* targetSlider = nullptr;
    Text* rawChicken = nullptr;
    Text* cost = nullptr;
    Text* maxRawChicken = nullptr;
    // The limit of this opening (may have a fraction).
    double canBuyChicken = 0.0;
    double rawChickenCount = 0.0;

    void PopupStart() override;
    void OnInputFieldChanged();
    void OnSliderChanged();
    void OnConfirmButtonClicked();
    void HidePopup();
    // The popup's cross. Without stock, closing opens a day with nothing to sell, which
    // the first customer ends: the player is asked first, and only a yes closes.
    void OnCloseButtonClicked();
    void PopupDestoryed() override;

    // A typed number: decimal text (white space around it and a leading sign allowed) as a
    // double; 0 for text that is not a number, and never NaN.
    static double ParseCount(std::string_view text);
    // The shortest decimal text of up to 15 significant digits.
    static std::string DecimalText(double value);

  private:
    // The whole part of the limit: the most that can be chosen (below 1, nothing can).
    double WholeLimit() const;
    void ShowCost();
};

}  // namespace fry
