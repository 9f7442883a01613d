#pragma once

#include <vector>

#include "engine/Component.h"

namespace fry {

class ManagedButtonsScript;

// A group of buttons that refresh together; also refreshed whenever the group is shown.
class ManagingButtonsScript : public Component {
  public:
    std::vector<ManagedButtonsScript*> buttons;

    void UpdateStatusAll();

    void OnEnable() override;
};

}  // namespace fry
