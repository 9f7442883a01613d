#pragma once

#include "ui/PopupObjectParent.h"
#include "ui/objectIndex.h"

namespace fry {

class Text;

// What the notice and the confirmation share: a title and a content filled from the opening
// call's arguments (the title's term, the content's term, then the values of the content's
// parameters value0, value1 and so on), a confirm button, and the close of their own slot.
class MessagePopupScript : public PopupObjectParent {
  public:
    Text* nameText = nullptr;
    Text* contentText = nullptr;

    void PopupStart() override;
    void OnConfirmClicked();
    void HidePopup();

  protected:
    explicit MessagePopupScript(objectIndex slot) : slot_(slot) {}
    // Runs the action first (it may open further popups), plays the click and closes.
    void Answer(const Action& action);

  private:
    objectIndex slot_;
};

}  // namespace fry
