#pragma once

#include <string>

#include "ui/PopupObjectParent.h"

namespace fry {

class InputField;

// The shop-name popup of the first run (slot namePopup).
class NamePopupScript : public PopupObjectParent {
  public:
    // Longest name, in UTF-16 units (one Hangul syllable is one).
    static constexpr std::size_t kMaxNameLength = 12;

    InputField* targetInput = nullptr;

    // Checks the typed name and either explains what is wrong or asks for confirmation.
    void OnSetNameButtonClicked();
    // The confirmation's yes: stores the name, saves and moves on to the tutorial.
    void SetNameConfirm();
    void HidePopup();

  private:
    // The notice's content term when the name breaks a rule, else empty.
    static std::string Problem(const std::string& name);
};

}  // namespace fry
