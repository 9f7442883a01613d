/*
 * Covers the screen, changes the scene behind the cover and uncovers it again. ChangeScene picks
 * one of three routines: Wipe slides panels across, Fade blends one panel in and out, and
 * DateAnimation also moves the game's calendar on by a day and saves it. isInTransition is set
 * before a routine starts and cleared as its last step, so one transition runs at a time. The
 * manager's object outlives scene loads, which lets a routine go on after the scene it started in
 * is gone.
 */
#include "ui/TransitionManager.h"

#include <algorithm>
#include <memory>

#include "audio/EffectSoundManager.h"
#include "core/Calendar.h"
#include "engine/AsyncOperation.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "state/GPGSSystem.h"
#include "state/SaveManager.h"

namespace fry {

void TransitionManager::Awake() {
    Runtime::RegisterStaticReset(&TransitionManager::ResetStatics);
    // A later copy destroys its own object and leaves instance alone. The test in OnDestroy then
    // keeps that copy from clearing the pointer to the first one.
    if (instance != nullptr && instance != this) {
        gameObject()->runtime().Destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->runtime().DontDestroyOnLoad(gameObject());
}

void TransitionManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void TransitionManager::ResetStatics() {
    instance = nullptr;
}

void TransitionManager::ChangeScene(const std::string& targetSceneName, SceneTransition transitionIndex,
                                    Ease transitionEase) {
    // A call during a transition is dropped, not queued.
    if (isInTransition) {
        return;
    }
    isInTransition = true;
    const auto w = static_cast<float>(Screen::width());
    const auto h = static_cast<float>(Screen::height());
    // Only the wipes use transitionEase; the fade and the date change have fixed timing.
    switch (transitionIndex) {
        case SceneTransition::dateUp:
        case SceneTransition::dateDown:
            StartRoutine(DateAnimation(targetSceneName, transitionIndex == SceneTransition::dateUp));
            break;
        case SceneTransition::fadeOutIn:
            StartRoutine(Fade(targetSceneName));
            break;
        case SceneTransition::wipeLeft:
            // The offset is where the panels start, relative to the centre, and they leave on the
            // opposite side: with w = 1080, x runs from -540 to 540 and then on to 1620.
            StartRoutine(Wipe(targetSceneName, Vec3(-w, 0.0f, 0.0f), transitionEase));
            break;
        case SceneTransition::wipeRight:
            StartRoutine(Wipe(targetSceneName, Vec3(w, 0.0f, 0.0f), transitionEase));
            break;
        case SceneTransition::wipeUp:
            StartRoutine(Wipe(targetSceneName, Vec3(0.0f, -h, 0.0f), transitionEase));
            break;
        case SceneTransition::wipeDown:
            StartRoutine(Wipe(targetSceneName, Vec3(0.0f, h, 0.0f), transitionEase));
            break;
        default:
            // No routine was started that could clear the flag, and leaving it set would block
            // every later transition.
            isInTransition = false;
            break;
    }
}

void TransitionManager::SetAlpha(GameObject* panel, float alpha) {
    if (panel == nullptr) {
        return;
    }
    if (auto* image = panel->GetComponent<Image>()) {
        // Changes the alpha alone; the panel keeps its own colour.
        image->color = image->color.WithAlpha(alpha);
    }
}

void TransitionManager::SetWhite(Text* text, float alpha) {
    if (text != nullptr) {
        text->color = Color::White().WithAlpha(alpha);
    }
}

// The target is taken by value because the routine lives on after ChangeScene returns, when a
// reference to the caller's string could dangle.
Routine TransitionManager::Wipe(std::string target, Vec3 offset, Ease ease) {
    const Vec3 centre(static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f,
                      0.0f);
    // Panels and timings are copied so that both phases use the same values, even if the members
    // change during a wait.
    const std::vector<GameObject*> panels = Panels;
    const double duration = transitionDuration;
    const double term = transitionTerm;
    // Each pass is timed from the start of its phase rather than from the previous wait, so
    // that the frames' rounding does not add up: every panel reaches its end exactly
    // `duration` after the phase began, the i-th pass lasting duration - i * term.
    const auto remaining = [](double until) { return std::max(until - Time::realtimeSinceStartup(), 0.0); };

    double phase = Time::realtimeSinceStartup();
    for (std::size_t i = 0; i < panels.size(); ++i) {
        panels[i]->SetActive(true);
        panels[i]->SetPosition(centre + offset);
        // With a duration of 1 s and a term of 0.2 s, the third panel starts at 0.4 s and moves
        // for 0.6 s. The phase is measured in real time, so the tween must run in real time too.
        Tweens::Move(panels[i], centre, static_cast<float>(remaining(phase + duration)), ease).SetRealtime();
        co_await WaitRealtime(remaining(phase + term * static_cast<double>(i + 1)));
    }
    // Waits out the rest of the phase, so that the panels have reached the centre before the scene
    // behind them is replaced.
    co_await WaitRealtime(remaining(phase + duration));

    std::shared_ptr<AsyncOperation> load = gameObject()->runtime().LoadSceneAsync(target);
    // Polled frame by frame rather than through a condition awaiter: a capturing lambda
    // in a co_await expression is destroyed twice by g++ 12, which breaks its captures.
    while (!load->isDone) {
        co_await NextFrame();
    }

    // Loading takes an unknown time, so the second phase is timed from a new start.
    phase = Time::realtimeSinceStartup();
    for (std::size_t k = 0; k < panels.size(); ++k) {
        // Panels leave in reverse order: the last one in goes first.
        GameObject* panel = panels[panels.size() - 1 - k];
        Tweens::Move(panel, centre - offset, static_cast<float>(remaining(phase + duration)), ease)
            .SetRealtime();
        co_await WaitRealtime(remaining(phase + term * static_cast<double>(k + 1)));
    }
    co_await WaitRealtime(remaining(phase + duration));
    for (GameObject* panel : panels) {
        panel->SetActive(false);
    }
    isInTransition = false;
}

Routine TransitionManager::Fade(std::string target) {
    // One less than the frame count, so that the last step, i = kFadeFrames - 1, gives exactly 1.
    constexpr auto kSteps = static_cast<float>(kFadeFrames - 1);
    if (fadePanel != nullptr) {
        fadePanel->SetActive(true);
    }
    SetAlpha(fadePanel, 0.0f);
    for (int i = 1; i < kFadeFrames; ++i) {
        co_await NextFrame();
        SetAlpha(fadePanel, static_cast<float>(i) / kSteps);
    }
    // Gives the fully covered screen a frame of its own before the scene is loaded.
    co_await NextFrame();
    gameObject()->runtime().LoadScene(target);
    SetAlpha(fadePanel, 1.0f);
    for (int i = 1; i < kFadeFrames; ++i) {
        co_await NextFrame();
        SetAlpha(fadePanel, 1.0f - static_cast<float>(i) / kSteps);
    }
    co_await NextFrame();
    if (fadePanel != nullptr) {
        fadePanel->SetActive(false);
    }
    isInTransition = false;
}

// Works in this order: set up both dates, save the new day, fade in with today's date, slide to
// tomorrow's, load, fade out.
Routine TransitionManager::DateAnimation(std::string target, bool up) {
    constexpr auto kSteps = static_cast<float>(kFadeFrames - 1);
    MainSave& record = SaveManager::PlayerData();
    if (datePanel != nullptr) {
        datePanel->SetActive(true);
    }
    // Read before the record moves on, because both labels are built from the old date.
    const int today = record.inGameDate;
    const Calendar::DateArray tomorrow = Calendar::AddDate(today, 1);
    if (dateText != nullptr) {
        dateText->gameObject()->localPosition = Vec3(kDateX, kDateY, 0.0f);
        dateText->text = Calendar::GetDateText(today);
    }
    if (tomorrowText != nullptr) {
        tomorrowText->text = Calendar::GetDateText(tomorrow);
    }
    SetWhite(dateText, 0.0f);
    SetWhite(tomorrowText, 0.0f);

    // The day is over: move the calendar on and drop the settled day's open receipt in
    // the same step, so that a restart from here neither replays nor reopens it.
    record.inGameDate = Calendar::ToDate(tomorrow);
    record.pendingReceipt = std::string();
    SaveManager::SaveData();
    // A settled day is worth keeping in the cloud too (once the cloud copy has been read).
    if (GPGSSystem::instance != nullptr) {
        GPGSSystem::instance->RequestSaveGame();
    }

    // Both dates travel the same distance in the same direction: today leaves its place by slide
    // while tomorrow starts slide short of that place and ends on it. Going down only flips the
    // sign.
    const float slide = up ? kDateSlide : -kDateSlide;
    if (tomorrowText != nullptr) {
        tomorrowText->gameObject()->localPosition = Vec3(kDateX, kDateY - slide, 0.0f);
    }
    for (int i = 0; i < kFadeFrames; ++i) {
        // Tomorrow's date stays transparent during this fade; the tweens below bring it in as
        // today's fades away.
        const float alpha = static_cast<float>(i) / kSteps;
        SetAlpha(datePanel, alpha);
        SetWhite(dateText, alpha);
        co_await NextFrame();
    }
    if (dateText != nullptr) {
        GameObject* o = dateText->gameObject();
        Tweens::LocalMoveY(o, o->localPosition.y + slide, kDateTweenSeconds, Ease::InQuart);
        Tweens::ColorTo(dateText, Color::White().WithAlpha(0.0f), kDateTweenSeconds, Ease::InQuart);
    }
    if (tomorrowText != nullptr) {
        Tweens::LocalMoveY(tomorrowText->gameObject(), kDateY, kDateTweenSeconds, Ease::InQuart);
        Tweens::ColorTo(tomorrowText, Color::White(), kDateTweenSeconds, Ease::InQuart);
    }
    // The sound comes about 0.3 s into the slide, and loading begins about 1 s after the slide
    // started.
    co_await WaitSeconds(0.3);
    if (EffectSoundManager::instance != nullptr) {
        EffectSoundManager::instance->DateChangeSound();
    }
    co_await WaitSeconds(0.7);

    std::shared_ptr<AsyncOperation> load = gameObject()->runtime().LoadSceneAsync(target);
    // Polled frame by frame rather than through a condition awaiter: a capturing lambda
    // in a co_await expression is destroyed twice by g++ 12, which breaks its captures.
    while (!load->isDone) {
        co_await NextFrame();
    }

    for (int i = 0; i < kFadeFrames; ++i) {
        const float alpha = 1.0f - static_cast<float>(i) / kSteps;
        SetAlpha(datePanel, alpha);
        // Only tomorrow's date fades with the panel, since the tween has already taken today's to
        // zero alpha.
        SetWhite(tomorrowText, alpha);
        co_await NextFrame();
    }
    if (datePanel != nullptr) {
        datePanel->SetActive(false);
    }
    isInTransition = false;
}

}  // namespace fry
