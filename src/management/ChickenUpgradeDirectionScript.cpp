/*
 * Presents a chicken upgrade: picture and texts grow from nothing while a glow fades in, then all
 * of them pulse until the panel is hidden. UpgradeDirection sets the starting state and launches
 * the Direction routine, which has no end of its own. StopPresentation is therefore the one way to
 * end it, and it runs both before a new presentation and on hiding.
 */
#include "management/ChickenUpgradeDirectionScript.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/Tweens.h"

namespace fry {
namespace {
constexpr Ease kEase = Ease::InOutSine;
}  // namespace

void ChickenUpgradeDirectionScript::Awake() {
    Runtime::RegisterStaticReset(&ChickenUpgradeDirectionScript::ResetStatics);
    instance = this;
}

// The pointer is cleared only if it still refers to this object, so a newer instance that has
// registered itself is kept.
void ChickenUpgradeDirectionScript::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void ChickenUpgradeDirectionScript::ResetStatics() {
    instance = nullptr;
}

Image* ChickenUpgradeDirectionScript::GlowImage() const {
    return glow != nullptr ? glow->GetComponent<Image>() : nullptr;
}

void ChickenUpgradeDirectionScript::UpgradeDirection(const Sprite& targetImage,
                                                     const std::string& chickenName,
                                                     const std::string& chickenInfo) {
    // A presentation still running (research bought again before closing) gives way to the
    // new one instead of pulsing on unseen.
    StopPresentation();
    if (directionPanel != nullptr) {
        directionPanel->SetActive(true);
    }
    // Zero scale here and zero alpha for the glow below are the start values from which the
    // opening tweens grow.
    if (chickenImage != nullptr) {
        chickenImage->gameObject()->localScale = Vec3(0.0f, 0.0f, 0.0f);
        chickenImage->sprite = targetImage;
    }
    if (chickenTextGroup != nullptr) {
        chickenTextGroup->localScale = Vec3(0.0f, 0.0f, 0.0f);
    }
    if (chickenNameText != nullptr) {
        chickenNameText->text = chickenName;
    }
    if (chickenInfoText != nullptr) {
        chickenInfoText->text = chickenInfo;
    }
    if (Image* image = GlowImage()) {
        image->color = Color::White().WithAlpha(0.0f);
    }
    upgradeDirection = StartRoutine(Direction());
}

// Each wait lasts as long as the tweens started just before it, so one movement is over when the
// next begins.
Routine ChickenUpgradeDirectionScript::Direction() {
    const auto scaleBoth = [this](float scale, float seconds) {
        if (chickenImage != nullptr) {
            Tweens::Scale(chickenImage->gameObject(), Vec3(scale, scale, scale), seconds, kEase);
        }
        if (chickenTextGroup != nullptr) {
            Tweens::Scale(chickenTextGroup, Vec3(scale, scale, scale), seconds, kEase);
        }
    };
    const auto glowTo = [this](float alpha, float seconds) {
        if (Image* image = GlowImage()) {
            Tweens::ColorTo(image, Color::White().WithAlpha(alpha), seconds, kEase);
        }
    };

    scaleBoth(1.0f, kOpenSeconds);
    glowTo(1.0f, kOpenSeconds);
    co_await WaitSeconds(kOpenSeconds);
    // The opening leaves everything at full scale, so the first pulse shrinks. The glow aims at a
    // fresh random alpha each time, 0.6 to 0.8 when shrinking and 0.8 to 1.0 when growing, which
    // keeps the pulses uneven.
    for (bool shrink = true;; shrink = !shrink) {
        if (shrink) {
            scaleBoth(kPulseScale, kPulseSeconds);
            glowTo(Random::Game().Range(0.6f, 0.8f), kPulseSeconds);
        } else {
            scaleBoth(1.0f, kPulseSeconds);
            glowTo(Random::Game().Range(0.8f, 1.0f), kPulseSeconds);
        }
        co_await WaitSeconds(kPulseSeconds);
    }
}

// Stopping the routine alone would leave its last tweens running, so they are killed too, each by
// the object it was started on: the image for the colour, the game objects for the scale. Clearing
// the handle makes a repeated call harmless.
void ChickenUpgradeDirectionScript::StopPresentation() {
    if (Image* image = GlowImage()) {
        Tweens::Kill(image);
    }
    if (chickenImage != nullptr) {
        Tweens::Kill(chickenImage->gameObject());
    }
    if (chickenTextGroup != nullptr) {
        Tweens::Kill(chickenTextGroup);
    }
    if (upgradeDirection) {
        StopRoutine(upgradeDirection);
        upgradeDirection = RoutineHandle{};
    }
}

void ChickenUpgradeDirectionScript::HideDirection() {
    StopPresentation();
    if (directionPanel != nullptr) {
        directionPanel->SetActive(false);
    }
}

}  // namespace fry
