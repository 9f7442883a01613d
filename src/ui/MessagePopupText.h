#pragma once

#include <string>
#include <vector>

namespace fry {

class Text;

// Fills the title and content of a message popup from its arguments: the title's term, the
// content's term, then the values of the content's parameters value0, value1 and so on.
class MessagePopupText {
  public:
    static void Show(Text* nameText, Text* contentText, const std::vector<std::string>& args);
};

}  // namespace fry
