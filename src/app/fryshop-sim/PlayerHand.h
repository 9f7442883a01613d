#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Vec2.h"
#include "scenes/ControlName.h"
#include "ui/objectIndex.h"

namespace fry {

class GameObject;
class HeadlessGame;
class InputRecordingWriter;
struct InputEvent;

// What a player's finger and eyes do on the headless game: touches on the screen centre
// of controls named by their layouts' ids, a held touch on the basket, typing, the back
// key, and looking at which popups are open. Every touch goes in as an input event through
// the runtime's input queue, as the window's do. Each frame it steps first calls the
// observer, so a bot can watch the record on every frame it lets pass. Asking for a control
// that the scene does not build at all, shown or not, throws std::logic_error: a bot that
// looks for a control that is not there stops at once instead of playing on without it.
class PlayerHand {
  public:
    static constexpr int kFramesPerSecond = 60;

    explicit PlayerHand(HeadlessGame& game) : game_(game) {}

    void SetObserver(std::function<void()> observer) { observer_ = std::move(observer); }
    // Every event the hand delivers is also written to `recorder` (null: none).
    void SetRecorder(InputRecordingWriter* recorder) { recorder_ = recorder; }

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    // Waits for a popup to finish growing in or shrinking out.
    void Settle();
    // Steps until `done` holds; false when `maxFrames` ran out first.
    bool StepUntil(const std::function<bool()>& done, int maxFrames);

    // The active object of that name, or null.
    GameObject* Find(const ControlName& name) const;
    bool Shown(const ControlName& name) const { return Find(name) != nullptr; }
    // The active object of that name inside the popup of `slot` (several popups have a
    // close button), or null.
    GameObject* FindIn(objectIndex slot, const ControlName& name) const;
    // The named button is shown and takes touches.
    bool Usable(const ControlName& name) const;
    bool IsOpen(objectIndex slot) const;
    bool AnyPopupOpen() const;
    bool InShop() const;
    bool InTransition() const;

    // Press and release over the object's centre, one frame each. False (and no touch)
    // when no active object has that name.
    bool Click(const ControlName& name);
    void Click(const GameObject* object);
    void ClickAt(Vec2 screen);
    void Hold(Vec2 screen);
    void Release();
    bool holding() const { return holding_; }
    void Type(const std::string& text);
    void PressBack();

    Vec2 ScreenPointOf(const GameObject* object) const;
    HeadlessGame& game() { return game_; }

  private:
    void Push(const InputEvent& event);
    // Throws when the scene has no object of that name, active or not.
    void RequireBuilt(const ControlName& name) const;

    HeadlessGame& game_;
    std::function<void()> observer_;
    InputRecordingWriter* recorder_ = nullptr;
    bool holding_ = false;
    Vec2 heldAt_{};
};

}  // namespace fry
