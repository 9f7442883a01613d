#pragma once

#include "ui/PopupObjectParent.h"

namespace fry {

class Text;

// The receipt at the end of a day, or of a month on its last day (the popup's one
// argument is the settlement kind): the date, and the costs, revenue and total of the day
// or the month. Confirming clears what it showed and starts the next day.
class ReceiptPopupScript : public PopupObjectParent {
  public:
    Text* yearText = nullptr;
    Text* dateText = nullptr;
    // Both titles show the settlement kind as their term.
    Text* billType = nullptr;
    Text* headLineText = nullptr;
    Text* costText = nullptr;
    Text* revenueText = nullptr;
    Text* totalText = nullptr;

    void PopupStart() override;
    void PopupDestoryed() override;
    // Bound to the confirm button.
    void Confirm();

    bool IsMonthly() const;
};

}  // namespace fry
