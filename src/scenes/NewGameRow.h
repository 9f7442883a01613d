#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"
#include "scenes/ElementIds.h"

namespace fry {

class GameObject;
class Runtime;
class SettingPopupScript;

// The settings' "New game" row: a button that starts the game again from the first day, as on
// the very first start (the shop's name, the tutorial). It asks twice, the second question
// opening once the first has closed; the game before it is kept as the backup and under a
// name of its own (SaveManager::StartNewGame).
class NewGameRow : public Component {
  public:
#define FRYSHOP_NEW_GAME_ELEMENTS(X) \
    X(NewGameLabel)                  \
    X(NewGameButton)
    FRYSHOP_ELEMENT_IDS(Element, FRYSHOP_NEW_GAME_ELEMENTS)

    // A settings row builder (SettingRow).
    static float Build(Runtime& rt, GameObject* row, SettingPopupScript& popup);

    // The button: the first question.
    void Ask();
    // Yes to the first: the second question, once the first is out of the way.
    void AskAgain();
    // Yes to the second: the new game, and the shop again from its start.
    void StartNewGame();

  private:
    Routine AskOnceClosed();
};

}  // namespace fry
