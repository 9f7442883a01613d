#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"

namespace fry {

class GameObject;
class Image;
class Text;

// The full-screen presentation of a new recipe: picture, name and description grow from
// nothing while a glow fades in behind them, then picture and texts pulse gently and the
// glow flickers until the player closes the panel.
class ChickenUpgradeDirectionScript : public Component {
  public:
    static inline ChickenUpgradeDirectionScript* instance = nullptr;
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr float kPulseSeconds = 1.0f;
    static constexpr float kPulseScale = 0.9f;

    GameObject* directionPanel = nullptr;
    // Carries the glow's image.
    GameObject* glow = nullptr;
    // The name and the description, scaled together.
    GameObject* chickenTextGroup = nullptr;
    Image* chickenImage = nullptr;
    Text* chickenNameText = nullptr;
    Text* chickenInfoText = nullptr;
    RoutineHandle upgradeDirection{};

    void UpgradeDirection(const Sprite& targetImage, const std::string& chickenName,
                          const std::string& chickenInfo);
    void HideDirection();

    void Awake() override;
    void OnDestroy() override;

    static void ResetStatics();

  private:
    Routine Direction();
    Image* GlowImage() const;
    // Stops the tweens and the routine where they are.
    void StopPresentation();
};

}  // namespace fry
