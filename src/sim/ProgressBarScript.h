#pragma once

#include "engine/Component.h"
#include "engine/Vec3.h"

namespace fry {

class Text;

// The frying progress bars on the building: the player's batch and, once there are
// employees, the employees' batch with their number beside it. A fill's horizontal scale
// is the progress.
class ProgressBarScript : public Component {
  public:
    static inline ProgressBarScript* instance = nullptr;

    GameObject* progressBarImage = nullptr;
    GameObject* employeeProgressBar = nullptr;
    GameObject* employeeProgressBarImage = nullptr;
    Text* employeeText = nullptr;
    bool isEmployeeProgressBarShow = false;

    // Above 1 shows a full bar; not clamped from below.
    void SetProgressBar(double state);
    void SetEmployeeProgressBar(double state);
    void ShowEmployeeProgressBar();
    void HideEmployeeProgressBar();
    // Moves the bars to a world position (the marker of the building shown).
    void SetPosition(Vec3 world);
    void SetPosition(float x, float y, float z) { SetPosition(Vec3(x, y, z)); }

    void Start() override;
    void OnDestroy() override;

    static void ResetStatics();
};

}  // namespace fry
