#pragma once

#include <vector>

#include "engine/Component.h"

namespace fry {

class GameObject;

// A tab bar: shows the chosen tab's content and covers the other tabs' buttons.
class Category : public Component {
  public:
    // The tabs' contents and their covers, in the same order.
    std::vector<GameObject*> ManagementIndex;
    std::vector<GameObject*> Cover;

    // Bound to the tab buttons, each with its tab's index.
    void Spotlight(int index);
};

}  // namespace fry
