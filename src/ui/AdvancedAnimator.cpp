#include "ui/AdvancedAnimator.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"

namespace fry {
namespace {
// Above this speed the animator steps once per rendered frame instead of on a timer.
constexpr float kFrameSpeed = 60.0f;
}  // namespace

void AdvancedAnimator::OnEnable() {
    Prepare();
}

void AdvancedAnimator::OnDisable() {
    StopTimer();
}

void AdvancedAnimator::Prepare() {
    prepared_ = true;
    spriteTarget_ = spriteOrImage ? GetComponent<SpriteRenderer>() : nullptr;
    imageTarget_ = spriteOrImage ? nullptr : GetComponent<Image>();
    ShowCurrent();
    ResetPartAndEvents();
}

void AdvancedAnimator::ResetPartAndEvents() {
    partIndexStart = 0;
    partIndexEnd = static_cast<std::int32_t>(animationResources.size()) - 1;
    frameEvents.assign(animationResources.size(), {});
}

void AdvancedAnimator::SetPlayPart(std::int32_t startIndex, std::int32_t endIndex) {
    partIndexStart = startIndex;
    partIndexEnd = endIndex;
}

void AdvancedAnimator::SetResources(std::vector<Sprite> spritesResources) {
    animationResources = std::move(spritesResources);
    ResetPartAndEvents();
}

void AdvancedAnimator::SetIndex(std::int32_t _index) {
    if (!prepared_) {
        Prepare();
    }
    index = _index;
    RunEvent();
}

void AdvancedAnimator::ShowCurrent() {
    if (index < 0 || static_cast<std::size_t>(index) >= animationResources.size()) {
        return;
    }
    const Sprite& picture = animationResources[static_cast<std::size_t>(index)];
    if (spriteTarget_ != nullptr) {
        spriteTarget_->sprite = picture;
    } else if (imageTarget_ != nullptr) {
        imageTarget_->sprite = picture;
    }
}

void AdvancedAnimator::RunEvent() {
    if (index < 0 || static_cast<std::size_t>(index) >= frameEvents.size()) {
        return;
    }
    // Copy: the callback may replace its own slot or the whole array.
    const auto event = frameEvents[static_cast<std::size_t>(index)];
    if (event) {
        event();
    }
}

void AdvancedAnimator::Advance() {
    const auto count = static_cast<std::int32_t>(animationResources.size());
    const std::int32_t start = partIndexStart == -1 ? 0 : partIndexStart;
    const std::int32_t end = partIndexEnd == -1 ? count - 1 : partIndexEnd;
    std::int32_t next = index == end ? start : index + 1;
    // A picture past the play part counts on, but never off the end of the list.
    if (next >= count || next < 0) {
        next = (start >= 0 && start < count) ? start : 0;
    }
    index = next;
    RunEvent();
}

void AdvancedAnimator::StopTimer() {
    if (timer_) {
        StopRoutine(timer_);
        timer_ = {};
    }
}

Routine AdvancedAnimator::Timer() {
    while (true) {
        Advance();
        // The speed is read afresh at every step; Update stops the timer when it drops to 0.
        co_await WaitRealtime(imageSpeed > 0.0f ? 1.0 / static_cast<double>(imageSpeed) : 0.0);
    }
}

void AdvancedAnimator::Update() {
    ShowCurrent();
    if (imageSpeed > kFrameSpeed) {
        StopTimer();
        Advance();
    } else if (imageSpeed > 0.0f) {
        if (!timer_ || !IsRoutineRunning(timer_)) {
            timer_ = StartRoutine(Timer());
        }
    } else {
        StopTimer();
    }
}

}  // namespace fry
