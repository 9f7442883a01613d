#pragma once

#include "scenes/ElementIds.h"

namespace fry {

class GameObject;
class ReceiptPopupScript;
class Runtime;

// The receipt's layout in its popup slot: a paper receipt with the settlement's title,
// the date, the costs, revenue and total, and the confirm button.
class ReceiptPopupLayout {
  public:
#define FRYSHOP_RECEIPT_POPUP_ELEMENTS(X) \
    X(Paper)                              \
    X(HeadLine)                           \
    X(Year)                               \
    X(Date)                               \
    X(Rule)                               \
    X(Stamp)                              \
    X(BillType)                           \
    X(RevenueLabel)                       \
    X(Revenue)                            \
    X(CostLabel)                          \
    X(Cost)                               \
    X(TotalRule)                          \
    X(TotalLabel)                         \
    X(Total)                              \
    X(ConfirmButton)
    FRYSHOP_ELEMENT_IDS(Element, FRYSHOP_RECEIPT_POPUP_ELEMENTS)

    static constexpr float kWidth = 800.0f;
    static constexpr float kHeight = 1200.0f;

    static ReceiptPopupScript* Build(Runtime& rt, GameObject* slot);
};

}  // namespace fry
