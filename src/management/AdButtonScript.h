#pragma once

#include <cstdint>

#include "engine/Sprite.h"
#include "management/ShownPanel.h"

namespace fry {

class Text;

// One marketing offer of the shop popup: like points for gold. The building's marketing
// discount lowers what is paid; whether the offer can be bought is judged on its base
// price (the rules' MarketingCommand). The shown price is refreshed when the offer is shown,
// the picture every frame.
class AdButtonScript : public ShownPanel {
  public:
    std::int32_t price = 0;
    std::int32_t like = 0;
    Text* costText = nullptr;
    Text* likeText = nullptr;
    Sprite enable;
    Sprite disable;

    void UpdateStatus();
    void Purchase();
    void Update() override;

  protected:
    void OnShown() override { UpdateStatus(); }
};

}  // namespace fry
