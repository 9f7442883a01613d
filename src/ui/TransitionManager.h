#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Routine.h"
#include "engine/Vec3.h"
#include "ui/SceneTransition.h"

namespace fry {

class GameObject;
class Image;
class Text;

// Covers the screen while one scene replaces another: a wipe of stacked panels, a
// full-screen fade, or the date animation, in which today's date slides away and the next
// day's slides in. The date animation is where the calendar moves on: it advances the
// record's date by one day and saves before the scene is reloaded. Lives for the whole run
// with its overlay; a copy brought by a later scene removes itself.
class TransitionManager : public Component {
  public:
    static inline TransitionManager* instance = nullptr;
    static constexpr int kFadeFrames = 30;
    static constexpr float kDateX = 290.0f;
    static constexpr float kDateY = -860.0f;
    static constexpr float kDateSlide = 75.0f;
    static constexpr float kDateTweenSeconds = 0.5f;

    // The wipe panels, in stacking order.
    std::vector<GameObject*> Panels;
    GameObject* fadePanel = nullptr;
    GameObject* datePanel = nullptr;
    Text* dateText = nullptr;
    Text* tomorrowText = nullptr;
    float transitionDuration = 1.0f;
    float transitionTerm = 0.2f;
    bool isInTransition = false;

    // Replaces the current scene under the chosen animation; ignored while one runs.
    // The ease shapes the wipe only.
    void ChangeScene(const std::string& targetSceneName, SceneTransition transitionIndex,
                     Ease transitionEase = Ease::OutQuart);

    void Awake() override;
    void OnDestroy() override;

    static void ResetStatics();

  private:
    Routine Wipe(std::string target, Vec3 offset, Ease ease);
    Routine Fade(std::string target);
    Routine DateAnimation(std::string target, bool up);
    static void SetAlpha(GameObject* panel, float alpha);
    static void SetWhite(Text* text, float alpha);
};

}  // namespace fry
