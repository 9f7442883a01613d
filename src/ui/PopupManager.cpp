/*
 * Runs a scene's popups from a table of numbered slots. An open call stores its arguments and
 * actions, remembers the text field in use, activates the object, runs its start hook and marks
 * the slot open; the pausing and auto-cancel variants do their own bookkeeping first and then end
 * in the plain Popup. Closing goes through HidePopup(bool), which takes its slot from targetIndex
 * and undoes those records, while the object itself is deactivated once its shrink has ended.
 * FixedUpdate turns Tab, Return, Space and Escape into moves, clicks and closes on the topmost
 * open popup.
 */
#include "ui/PopupManager.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Tweens.h"
#include "state/SaveManager.h"
#include "ui/PopupObjectParent.h"

namespace fry {

void PopupManager::Awake() {
    Runtime::RegisterStaticReset(&PopupManager::ResetStatics);
    instance = this;
    popupStack = {};
    pauseTargetList.clear();
    isPopupObjectsAreOpened.assign(popupObjects.size(), false);
    openCount_ = 0;
    // Listeners added to either event before this point are dropped, so subscribers have to
    // register after the manager has woken.
    PauseEvent.Clear();
    ResumeEvent.Clear();
}

void PopupManager::OnDestroy() {
    // Another manager may have taken over instance by now, and clearing it then would cut callers
    // off from the live one.
    if (instance == this) {
        instance = nullptr;
    }
}

void PopupManager::ResetStatics() {
    instance = nullptr;
}

bool PopupManager::IsSlot(int index) const {
    // The sign is tested before the cast, because -1 as std::size_t would become a huge number.
    // Popup and HidePopup(bool) index their vectors without further checks once this has returned
    // true.
    if (index >= 0 && static_cast<std::size_t>(index) < popupObjects.size()) {
        return true;
    }
    Log::Error("PopupManager: no popup slot " + std::to_string(index));
    return false;
}

void PopupManager::CancelPendingHide(int index) {
    // With no entry there is no shrink to stop, and other tweens on the object are left alone.
    if (std::find(destroyTargetIndex.begin(), destroyTargetIndex.end(), index) == destroyTargetIndex.end()) {
        return;
    }
    if (GameObject* popup = popupObjects[static_cast<std::size_t>(index)].get()) {
        Tweens::Kill(popup);
    }
    // Removes each entry of the slot, as closing it twice in a row queues it twice. One left
    // behind would be taken from the front by the next shrink to end, which may belong to another
    // slot.
    std::erase(destroyTargetIndex, index);
}

void PopupManager::Popup(int index, std::vector<std::string> _arguments, bool autoDirection, Action confirm,
                         Action decline) {
    if (!IsSlot(index)) {
        return;
    }
    // The scene may have filled the slots after the manager woke.
    isPopupObjectsAreOpened.resize(popupObjects.size(), false);
    if (GameObject* panel = backPanel.get()) {
        panel->localScale = Vec3(1.0f, 1.0f, 1.0f);
    }
    arguments = std::move(_arguments);
    targetIndex = index;
    GameObject* popup = popupObjects[static_cast<std::size_t>(index)].get();
    // Has to come before the grow tween below, because it may kill the tweens running on this
    // object.
    CancelPendingHide(index);
    // A slot that is already open keeps the field remembered at its first opening. Recording again
    // would replace that field with whatever has the focus now, perhaps one inside the popup
    // itself.
    if (Runtime* rt = Runtime::CurrentOrNull();
        rt != nullptr && !isPopupObjectsAreOpened[static_cast<std::size_t>(index)]) {
        // The field in use below: focused now, or a moment ago (a click on the name's OK takes
        // the focus away just before the notice opens).
        InputField* below = rt->events().focused();
        if (below == nullptr) {
            below = rt->events().lastFocused();
            if (below != nullptr && !below->isActiveAndEnabled()) {
                below = nullptr;
            }
        }
        focusBelow_.resize(popupObjects.size());
        focusBelow_[static_cast<std::size_t>(index)].Reset(below);
        rt->events().Focus(nullptr);
    }
    if (popup != nullptr) {
        popup->SetActive(true);
        if (autoDirection) {
            Tweens::Scale(popup, Vec3(1.0f, 1.0f, 1.0f), kAnimationSeconds, Ease::OutQuart);
        } else {
            popup->localScale = Vec3(1.0f, 1.0f, 1.0f);
        }
    }
    // Stored before the start hook runs, as the arguments were above, because the base PopupStart
    // copies all three from the manager.
    confirmEvent = std::move(confirm);
    declineEvent = std::move(decline);
    CallPopupStart(popup);
    // Follows the start hook, so while PopupStart runs, a slot that was closed still reads as
    // closed in IsOpen and is missing from PopupActiveCount.
    SetOpened(static_cast<std::size_t>(index), true);
}

void PopupManager::Popup(objectIndex index, std::vector<std::string> _arguments, bool autoDirection,
                         Action confirm, Action decline) {
    Popup(static_cast<int>(index), std::move(_arguments), autoDirection, std::move(confirm),
          std::move(decline));
}

void PopupManager::PopupWithPause(int index, std::vector<std::string> _arguments, bool autoDirection,
                                  Action confirm, Action decline) {
    // Checked ahead of the pause: a bad index would otherwise pause the game with no popup whose
    // closing could resume it.
    if (!IsSlot(index)) {
        return;
    }
    // PauseEvent runs at each pausing open, even if the game is paused already, while HidePopup
    // runs ResumeEvent just when the last entry goes. Listeners have to cope with several pauses
    // before one resume.
    PauseGame();
    pauseTargetList.push_back(index);
    Popup(index, std::move(_arguments), autoDirection, std::move(confirm), std::move(decline));
}

void PopupManager::PopupWithPause(objectIndex index, std::vector<std::string> _arguments, bool autoDirection,
                                  Action confirm, Action decline) {
    PopupWithPause(static_cast<int>(index), std::move(_arguments), autoDirection, std::move(confirm),
                   std::move(decline));
}

void PopupManager::PopupWithAutoCancel(int index, std::vector<std::string> _arguments, bool autoDirection) {
    if (!IsSlot(index)) {
        return;
    }
    tempDictionary = {{index, autoDirection}};
    // Escape takes the newest map first: with slot 3 opened this way and then slot 5, the first
    // press closes 5 and leaves 3 on the stack.
    popupStack.push(tempDictionary);
    Popup(index, std::move(_arguments), autoDirection, Action(), Action());
}

void PopupManager::PopupWithAutoCancel(objectIndex index, std::vector<std::string> _arguments,
                                       bool autoDirection) {
    PopupWithAutoCancel(static_cast<int>(index), std::move(_arguments), autoDirection);
}

void PopupManager::PopupWithPauseAndAutoCancel(int index, std::vector<std::string> _arguments,
                                               bool autoDirection) {
    if (!IsSlot(index)) {
        return;
    }
    tempDictionary = {{index, autoDirection}};
    popupStack.push(tempDictionary);
    PopupWithPause(index, std::move(_arguments), autoDirection, Action(), Action());
}

void PopupManager::PopupWithPauseAndAutoCancel(objectIndex index, std::vector<std::string> _arguments,
                                               bool autoDirection) {
    PopupWithPauseAndAutoCancel(static_cast<int>(index), std::move(_arguments), autoDirection);
}

void PopupManager::HidePopup(int index, bool autoDirection) {
    targetIndex = index;
    HidePopup(autoDirection);
}

void PopupManager::HidePopup(objectIndex index, bool autoDirection) {
    HidePopup(static_cast<int>(index), autoDirection);
}

void PopupManager::HidePopup(bool autoDirection) {
    // Copied because the hooks and events run below may open or close other popups, which changes
    // targetIndex.
    const int index = targetIndex;
    if (!IsSlot(index)) {
        return;
    }
    isPopupObjectsAreOpened.resize(popupObjects.size(), false);
    if (!pauseTargetList.empty()) {
        // Removes a single entry. With slots 2 and 5 both pausing, closing 2 leaves {5} and the
        // game stays paused; closing 5 then empties the list and resumes it.
        if (auto it = std::find(pauseTargetList.begin(), pauseTargetList.end(), index);
            it != pauseTargetList.end()) {
            pauseTargetList.erase(it);
        }
        if (pauseTargetList.empty()) {
            ResumeGame();
        }
    }
    // Cleared before the close hook, so that a hook which opens the same slot again leaves it
    // marked open for the checks further down.
    SetOpened(static_cast<std::size_t>(index), false);
    GameObject* popup = popupObjects[static_cast<std::size_t>(index)].get();
    CallPopupDestroy(popup);
    if (Runtime* rt = Runtime::CurrentOrNull();
        rt != nullptr && static_cast<std::size_t>(index) < focusBelow_.size()) {
        InputField* below = focusBelow_[static_cast<std::size_t>(index)].get();
        focusBelow_[static_cast<std::size_t>(index)].Reset(nullptr);
        // The field gets the typing back if it can still be used and nothing has the focus. A
        // field focused meanwhile, for instance by the close hook, keeps it.
        if (below != nullptr && below->isActiveAndEnabled() && rt->events().focused() == nullptr) {
            rt->events().Focus(below);
        }
    }
    // Counted after the close hook: a popup opened from there keeps the count above zero, and the
    // dimming panel stays.
    if (PopupActiveCount() == 0) {
        if (GameObject* panel = backPanel.get()) {
            panel->localScale = Vec3(0.0f, 0.0f, 0.0f);
        }
    }
    if (autoDirection) {
        StartHideAnimation(index);
    } else if (popup != nullptr && !isPopupObjectsAreOpened[static_cast<std::size_t>(index)]) {
        // Closed without animation: gone at once (unless the close hook opened it again).
        CancelPendingHide(index);
        popup->localScale = Vec3(0.0f, 0.0f, 0.0f);
        popup->SetActive(false);
    }
}

void PopupManager::StartHideAnimation(int index) {
    GameObject* popup = popupObjects[static_cast<std::size_t>(index)].get();
    if (popup == nullptr) {
        return;
    }
    destroyTargetIndex.push_back(index);
    // The tween can finish after this component is gone. The token expires with the game object,
    // and the callback tests it before touching this.
    std::weak_ptr<const bool> alive = gameObject()->LifeToken();
    Tweens::Scale(popup, Vec3(0.0f, 0.0f, 0.0f), kAnimationSeconds, Ease::OutQuart).OnComplete([this, alive] {
        if (!alive.expired()) {
            OnHideAnimationDone();
        }
    });
}

void PopupManager::OnHideAnimationDone() {
    // Every shrink lasts the same time, so the oldest entry belongs to the one that ended.
    if (destroyTargetIndex.empty()) {
        return;
    }
    const int index = destroyTargetIndex.front();
    destroyTargetIndex.pop_front();
    // The entry is used up either way, but a slot that has been opened again in the meantime keeps
    // its object active.
    if (static_cast<std::size_t>(index) < isPopupObjectsAreOpened.size() &&
        !isPopupObjectsAreOpened[static_cast<std::size_t>(index)]) {
        if (GameObject* popup = popupObjects[static_cast<std::size_t>(index)].get()) {
            popup->SetActive(false);
        }
    }
}

void PopupManager::HidePopupAll() {
    isPopupObjectsAreOpened.resize(popupObjects.size(), false);
    for (std::size_t i = 0; i < isPopupObjectsAreOpened.size(); ++i) {
        if (!isPopupObjectsAreOpened[i]) {
            continue;
        }
        const int index = static_cast<int>(i);
        // The shrink is queued before the close hook and the slot is marked closed after it, so
        // inside PopupDestoryed the slot still counts as open here, unlike in HidePopup.
        StartHideAnimation(index);
        CallPopupDestroy(popupObjects[i].get());
        SetOpened(i, false);
    }
    if (GameObject* panel = backPanel.get()) {
        panel->localScale = Vec3(0.0f, 0.0f, 0.0f);
    }
    // ResumeEvent runs once however many pausing popups were open, and not at all if none of them
    // had paused the game.
    if (!pauseTargetList.empty()) {
        pauseTargetList.clear();
        ResumeGame();
    }
}

void PopupManager::PauseGame() {
    PauseEvent.Run();
}

void PopupManager::ResumeGame() {
    ResumeEvent.Run();
}

int PopupManager::PopupActiveCount() const {
    return openCount_;
}

void PopupManager::SetOpened(std::size_t index, bool opened) {
    // Counts real changes alone: opening a slot that is already open leaves openCount_ as it was,
    // so one close brings it back down. Writing the flags directly would let the two drift apart.
    if (isPopupObjectsAreOpened[index] != opened) {
        isPopupObjectsAreOpened[index] = opened;
        openCount_ += opened ? 1 : -1;
    }
}

bool PopupManager::IsOpen(objectIndex index) const {
    const auto i = static_cast<std::size_t>(index);
    // The flags can be shorter than the slot table until the next open or close resizes them; a
    // slot beyond their end reads as closed.
    return i < isPopupObjectsAreOpened.size() && isPopupObjectsAreOpened[i];
}

std::string PopupManager::SaveProblemTerm(SaveManager::SaveProblem problem) {
    switch (problem) {
        case SaveManager::SaveProblem::StorageFull:
            return "saveUnwritableContent";
        case SaveManager::SaveProblem::ReadOnly:
            return "saveUnwritableReadOnlyContent";
        case SaveManager::SaveProblem::NotAllowed:
            return "saveUnwritableDeniedContent";
        case SaveManager::SaveProblem::SavingOff:
            return "saveUnwritableOffContent";
        case SaveManager::SaveProblem::None:
        case SaveManager::SaveProblem::Other:
            // None shares the general text with Other, so a caller gets a usable term even if no
            // particular problem was recorded.
            break;
    }
    return "saveUnwritableOtherContent";
}

void PopupManager::QuitGame() {
    // The save is tried on each call, also after the warning, so a second request gives it another
    // chance before quitting.
    if (!SaveManager::SaveData() && !quitWarned_) {
        // The quit question promises that progress is kept: when the save fails, say so and
        // stay. Asked again after the notice, the game quits all the same.
        quitWarned_ = true;
        Popup(objectIndex::alertPopup,
              {"saveUnwritableTitle", SaveProblemTerm(SaveManager::lastSaveProblem())}, true, Action(),
              Action());
        return;
    }
    Application::Quit();
}

void PopupManager::CallPopupStart(GameObject* popupObject) {
    if (popupObject == nullptr) {
        return;
    }
    if (auto* popup = popupObject->GetComponent<PopupObjectParent>()) {
        popup->PopupStart();
    }
}

void PopupManager::CallPopupDestroy(GameObject* popupObject) {
    if (popupObject == nullptr) {
        return;
    }
    if (auto* popup = popupObject->GetComponent<PopupObjectParent>()) {
        popup->PopupDestoryed();
    }
}

int PopupManager::TopOpenSlot() const {
    // Asked every fixed step; most of the day no popup is open.
    if (openCount_ == 0) {
        return -1;
    }
    // Siblings with a higher index are drawn later and so lie on top. With slots 1 and 4 open at
    // sibling indexes 6 and 3, the result is 1. The comparison relies on the popups sharing one
    // parent.
    int top = -1;
    int topRank = -1;
    for (std::size_t i = 0; i < isPopupObjectsAreOpened.size() && i < popupObjects.size(); ++i) {
        const GameObject* popup = popupObjects[i].get();
        if (isPopupObjectsAreOpened[i] && popup != nullptr && popup->GetSiblingIndex() > topRank) {
            top = static_cast<int>(i);
            topRank = popup->GetSiblingIndex();
        }
    }
    return top;
}

bool PopupManager::PressKeyButton(const std::vector<WeakRef<Button>>& buttons) {
    const int top = TopOpenSlot();
    // The button lists are indexed by slot and may be shorter than the slot table; a slot past the
    // end counts as having no button.
    if (top < 0 || static_cast<std::size_t>(top) >= buttons.size()) {
        return false;
    }
    Button* button = buttons[static_cast<std::size_t>(top)].get();
    if (button == nullptr || !button->interactable || !button->isActiveAndEnabled()) {
        return false;
    }
    // The click actions run directly, which is why the interactable and active checks above have
    // to be made by hand.
    button->onClick.Run();
    return true;
}

void PopupManager::FixedUpdate() {
    Runtime* rt = Runtime::CurrentOrNull();
    const int topSlot = TopOpenSlot();
    GameObject* top = topSlot >= 0 ? popupObjects[static_cast<std::size_t>(topSlot)].get() : nullptr;
    // The pointer takes over from the keyboard; a popup closing takes its controls along.
    if (rt == nullptr || rt->pointerHeld()) {
        keyFocus.Forget();
    }
    // This and the forgetting above come before the early return for keys, since a press or a
    // closing popup must be noticed in steps without any key too.
    keyFocus.Keep(top);
    // Most steps no key went down, and what follows answers keys only.
    if (!Input::AnyKeyDown()) {
        return;
    }
    if (Input::GetKeyDown(KeyCode::Tab) && top != nullptr && rt != nullptr) {
        keyFocus.Move(*rt, top, Input::GetKey(KeyCode::Shift));
    }
    // Return answers the popup on top, and Return or Space presses the button Tab reached,
    // unless a text field takes the key (the name, the count).
    const bool typing = rt != nullptr && rt->events().focused() != nullptr;
    // The focus was read after the Tab move, which may have just given the typing to a field;
    // Return then belongs to that field.
    const bool returnKey = Input::GetKeyDown(KeyCode::Return);
    if (!typing && (returnKey || Input::GetKeyDown(KeyCode::Space))) {
        // The button reached by Tab wins over the popup's own Return button. Space has no such
        // fallback and does nothing when no button is reached.
        if (Button* reached = keyFocus.ButtonIn(top)) {
            reached->onClick.Run();
        } else if (returnKey) {
            PressKeyButton(returnButtons);
        }
    }
    if (!Input::GetKeyDown(KeyCode::Escape)) {
        return;
    }
    // Esc closes the popup on top as its cross or "No" would; only with none open does it
    // ask whether to quit.
    if (popupStack.empty() && PopupActiveCount() > 0) {
        // Popups opened without auto-cancel are not on the stack, so Escape goes through their own
        // button and runs whatever that button does on a click.
        PressKeyButton(escapeButtons);
        return;
    }
    if (!popupStack.empty()) {
        tempDictionary = popupStack.top();
        popupStack.pop();
        for (const auto& [slot, animate] : tempDictionary) {
            // HidePopup(bool) reads its slot from here, so it has to be set anew for each entry of
            // the map; the entry's flag picks the shrink or an instant close.
            targetIndex = slot;
            HidePopup(animate);
        }
    }
    if (PopupActiveCount() > 0) {
        return;
    }
    Popup(objectIndex::selectAlertPopup, {"QuitMessage", "Quit"}, true, MakeAction(&PopupManager::QuitGame),
          Action());
}

}  // namespace fry
