#pragma once

#include <string>

namespace fry {

class Text;

// What the panels write into their texts. A panel may be built without one of its texts
// (a test's, or a layout that leaves it out); then there is nothing to show.
class PanelText {
  public:
    static void Show(Text* text, const std::string& value);
};

}  // namespace fry
