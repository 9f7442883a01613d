#pragma once

#include "engine/Component.h"
#include "ui/PopupManager.h"

namespace fry::testing {

// Stands for the shop parts that stop with the game: counts the popup manager's pause and
// resume runs.
class PauseProbe : public Component {
  public:
    int pauses = 0;
    int resumes = 0;
    void Awake() override {
        PopupManager::instance->PauseEvent.Add(MakeAction(&PauseProbe::Pause));
        PopupManager::instance->ResumeEvent.Add(MakeAction(&PauseProbe::Resume));
    }
    void Pause() { ++pauses; }
    void Resume() { ++resumes; }
};

}  // namespace fry::testing
