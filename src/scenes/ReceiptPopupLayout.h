#pragma once

namespace fry {

class GameObject;
class ReceiptPopupScript;
class Runtime;

// The receipt's layout in its popup slot: a paper receipt with the settlement's title,
// the date, the costs, revenue and total, and the confirm button.
class ReceiptPopupLayout {
  public:
    static constexpr float kWidth = 800.0f;
    static constexpr float kHeight = 1200.0f;

    static ReceiptPopupScript* Build(Runtime& rt, GameObject* slot);
};

}  // namespace fry
