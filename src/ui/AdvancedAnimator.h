#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"

namespace fry {

class Image;
class SpriteRenderer;

// A flip-book: shows a list of pictures one after another on the object's sprite (or its
// UI image), at imageSpeed pictures per second of real time, over the whole list or a
// part of it, with an optional callback for each picture as it is reached.
class AdvancedAnimator : public Component {
  public:
    // The current picture.
    std::int32_t index = 0;
    // Pictures per second; above 60 one picture per frame, 0 or less holds the picture.
    float imageSpeed = 60.0f;
    // True: the object's SpriteRenderer; false: its Image.
    bool spriteOrImage = true;
    // The play part, first and last picture; -1 means the list's first and last.
    std::int32_t partIndexStart = -1;
    std::int32_t partIndexEnd = -1;
    std::vector<Sprite> animationResources;
    // One slot per picture, made anew (empty) whenever the list is set or the object enabled.
    std::vector<std::function<void()>> frameEvents;

    void SetPlayPart(std::int32_t startIndex, std::int32_t endIndex);
    void SetResources(std::vector<Sprite> spritesResources);
    // Jumps to a picture and runs its callback; prepares an animator never enabled first.
    void SetIndex(std::int32_t _index);
    std::int32_t GetIndex() const { return index; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Prepare();
    void ResetPartAndEvents();
    void ShowCurrent();
    void Advance();
    void RunEvent();
    void StopTimer();
    Routine Timer();

    SpriteRenderer* spriteTarget_ = nullptr;
    Image* imageTarget_ = nullptr;
    RoutineHandle timer_{};
    bool prepared_ = false;
};

}  // namespace fry
