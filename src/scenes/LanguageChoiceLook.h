#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace fry {

class Button;

// Shows which language the game speaks: that language's button in the lit picture, the
// others in the plain one.
class LanguageChoiceLook : public Component {
  public:
    // Each button with the language it chooses.
    std::vector<std::pair<Button*, std::string>> buttons;

    void Update() override;

  private:
    std::string shown_;
};

}  // namespace fry
