#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace fry {

// Sits in the shop scene and, half a second after it starts (the scene transition is
// still finishing), decides what comes first: the receipt of a day settled but not yet
// confirmed, the shop's name on the very first run, the raw-chicken purchase when none
// has been bought for the day, or else the day's simulation.
class StartPointScript : public Component {
  public:
    static constexpr double kStartDelaySeconds = 0.5;

    void GameStart();
    // The player took the offered backup.
    void LoadBackup();
    // The player turned the offered backup down: it is put aside and this game goes on.
    void DeclineBackup();
    Routine StartTransitionPause();

    void Start() override;
};

}  // namespace fry
