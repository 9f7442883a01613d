#pragma once

#include "scenes/ElementIds.h"

namespace fry {

class ChickenUpgradeDirectionScript;
class GameObject;
class Runtime;

// The full-screen presentation of a new recipe, on its own screen canvas above the popups
// so that it shows over the management popup where research is bought.
class RecipePresentationLayout {
  public:
#define FRYSHOP_RECIPE_PRESENTATION_ELEMENTS(X) \
    X(RecipePresentation)                       \
    X(DirectionPanel)                           \
    X(NewRecipeTitle)                           \
    X(Glow)                                     \
    X(NewRecipePicture)                         \
    X(NewRecipeTexts)                           \
    X(NewRecipeName)                            \
    X(NewRecipeInfo)                            \
    X(RecipeCloseButton)
    FRYSHOP_ELEMENT_IDS(Element, FRYSHOP_RECIPE_PRESENTATION_ELEMENTS)

    static ChickenUpgradeDirectionScript* Build(Runtime& rt, int sortingOrder);
};

}  // namespace fry
