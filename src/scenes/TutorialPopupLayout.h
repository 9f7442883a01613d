#pragma once

#include "scenes/ElementIds.h"

namespace fry {

class GameObject;
class Runtime;

// The tutorial in its slot: a page's picture and text under the head line with the page numbers, and the next
// button.
class TutorialPopupLayout {
  public:
#define FRYSHOP_TUTORIAL_POPUP_ELEMENTS(X) \
    X(Picture)                             \
    X(Page)                                \
    X(NextButton)
    FRYSHOP_ELEMENT_IDS(Element, FRYSHOP_TUTORIAL_POPUP_ELEMENTS)
    // The frame's title, which heads the pages with their numbers.
#define FRYSHOP_TUTORIAL_HEAD(X) X(Head)
    FRYSHOP_ELEMENT_IDS(Heading, FRYSHOP_TUTORIAL_HEAD)

    static void Build(Runtime& rt, GameObject* slot);
};

}  // namespace fry
