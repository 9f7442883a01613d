/*
 * Plays the game as a user would, by pushing pointer, text and key events and stepping the
 * headless runtime frame by frame. Every event goes through Push, which also records it when there
 * is a recorder, and every frame goes through Step, which calls the observer first. The lookups
 * tell a control that isn't showing, which gives null, from a name the scene doesn't have, which
 * throws.
 */
#include "PlayerHand.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "HeadlessGame.h"
#include "app/input-recording/InputRecordingWriter.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputEvent.h"
#include "engine/Runtime.h"
#include "scenes/MainScene.h"
#include "ui/PopupManager.h"
#include "ui/TransitionManager.h"

namespace fry {

// Recorded with the current frame count, before any step can move it on.
void PlayerHand::Push(const InputEvent& event) {
    if (recorder_ != nullptr) {
        recorder_->Add(game_.rt().frameCount(), event);
    }
    game_.rt().PushInput(event);
}

void PlayerHand::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (observer_) {
            observer_();
        }
        game_.h().Step();
    }
}

void PlayerHand::StepSeconds(double seconds) {
    // Rounds up to whole frames. The small subtraction absorbs floating-point error: 18.0000000001
    // gives 18 frames, not 19.
    Step(static_cast<int>(std::ceil(seconds * kFramesPerSecond - 1e-9)));
}

void PlayerHand::Settle() {
    StepSeconds(PopupManager::kAnimationSeconds + 0.05);
}

// Tests before each frame and once more after the last, so a `maxFrames` of 0 still tests once.
bool PlayerHand::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) {
            return true;
        }
        Step();
    }
    return done();
}

void PlayerHand::RequireBuilt(const ControlName& name) const {
    if (game_.rt().FindIncludingInactive(name.str()) == nullptr) {
        throw std::logic_error("the " + game_.rt().activeSceneName() + " scene builds no control named " +
                               name.str());
    }
}

GameObject* PlayerHand::Find(const ControlName& name) const {
    GameObject* o = game_.rt().Find(name.str());
    if (o == nullptr) {
        RequireBuilt(name);
    }
    return o;
}

// Searches only the active objects under one popup, so a control of the same name elsewhere isn't
// picked up.
GameObject* PlayerHand::FindIn(objectIndex slot, const ControlName& name) const {
    const PopupManager* p = PopupManager::instance;
    const auto i = static_cast<std::size_t>(slot);
    GameObject* root = p != nullptr && i < p->popupObjects.size() ? p->popupObjects[i].get() : nullptr;
    std::vector<GameObject*> stack;
    if (root != nullptr && root->activeInHierarchy()) {
        stack.push_back(root);
    }
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o->name == name.str()) {
            return o;
        }
        // Pushed in reverse so that the first child is popped first, which gives the order of a
        // depth-first walk.
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) {
            if ((*it)->activeInHierarchy()) {
                stack.push_back(it->get());
            }
        }
    }
    // Null then means the control exists in the scene but isn't showing in this popup.
    RequireBuilt(name);
    return nullptr;
}

bool PlayerHand::Usable(const ControlName& name) const {
    const GameObject* o = Find(name);
    const Button* b = o != nullptr ? o->GetComponent<Button>() : nullptr;
    return b != nullptr && b->interactable;
}

bool PlayerHand::IsOpen(objectIndex slot) const {
    const PopupManager* p = PopupManager::instance;
    return p != nullptr && p->isPopupObjectsAreOpened[static_cast<std::size_t>(slot)];
}

bool PlayerHand::AnyPopupOpen() const {
    const PopupManager* p = PopupManager::instance;
    return p != nullptr && p->PopupActiveCount() > 0;
}

bool PlayerHand::InShop() const {
    return game_.rt().activeSceneName() == MainScene::kName;
}

bool PlayerHand::InTransition() const {
    return TransitionManager::instance != nullptr && TransitionManager::instance->isInTransition;
}

Vec2 PlayerHand::ScreenPointOf(const GameObject* object) const {
    return game_.h().ScreenPointOf(object);
}

// Returns false for a control that isn't showing. It doesn't look at `interactable`; Usable does.
bool PlayerHand::Click(const ControlName& name) {
    const GameObject* o = Find(name);
    if (o == nullptr) {
        return false;
    }
    Click(o);
    return true;
}

void PlayerHand::Click(const GameObject* object) {
    ClickAt(ScreenPointOf(object));
}

// Press and release each get a frame of their own.
void PlayerHand::ClickAt(Vec2 screen) {
    Push(InputEvent::PointerDown(screen));
    Step();
    Push(InputEvent::PointerUp(screen));
    Step();
}

// Leaves the pointer down at a remembered point until Release lifts it there, so frames can be
// stepped in between.
void PlayerHand::Hold(Vec2 screen) {
    Push(InputEvent::PointerDown(screen));
    holding_ = true;
    heldAt_ = screen;
    Step();
}

void PlayerHand::Release() {
    // Without a hold nothing is pushed and no frame passes.
    if (!holding_) {
        return;
    }
    Push(InputEvent::PointerUp(heldAt_));
    holding_ = false;
    Step();
}

void PlayerHand::Type(const std::string& text) {
    Push(InputEvent::Text(text));
    Step();
}

void PlayerHand::PressBack() {
    // Both key events are pushed before the same step.
    Push(InputEvent::KeyDown(KeyCode::Escape));
    Push(InputEvent::KeyUp(KeyCode::Escape));
    Step();
}

}  // namespace fry
