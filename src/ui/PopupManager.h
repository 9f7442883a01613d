#pragma once

#include <deque>
#include <map>
#include <stack>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/ActionList.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/InputField.h"
#include "engine/WeakRef.h"
#include "state/SaveManager.h"
#include "ui/PopupKeyFocus.h"
#include "ui/objectIndex.h"

namespace fry {

class GameObject;

// Opens and closes every popup of the shop scene. One popup object per slot of
// objectIndex; a dimming back panel shows while any popup is open; popups grow in and
// shrink out by their scale. Opening with pause runs PauseEvent and closing the last
// pausing popup runs ResumeEvent, which freezes and restarts the shop. The device's back
// key (escape) closes the auto-cancel popups, or asks whether to quit when none is open.
class PopupManager : public Component {
  public:
    static inline PopupManager* instance = nullptr;
    static constexpr float kAnimationSeconds = 0.5f;

    // The slot the current call works on; popups close themselves by setting it and
    // calling HidePopup(autoDirection).
    int targetIndex = -1;
    // Slots whose shrink animation runs, oldest first.
    std::deque<int> destroyTargetIndex;
    // The arguments of the last open call.
    std::vector<std::string> arguments;
    // One object per slot, in objectIndex order; set by the scene before the manager wakes.
    std::vector<WeakRef<GameObject>> popupObjects;
    // The buttons that answer the keyboard for each slot (either may be empty): Return presses
    // the confirming one of the popup on top, Esc its cross or "No".
    std::vector<WeakRef<Button>> returnButtons;
    std::vector<WeakRef<Button>> escapeButtons;
    // Tab and Shift+Tab through the popup on top; Return or Space then presses the button
    // reached instead of the popup's own.
    PopupKeyFocus keyFocus;
    // True while the slot is open.
    std::vector<bool> isPopupObjectsAreOpened;
    // Shown at scale (1, 1), hidden at (0, 0).
    WeakRef<GameObject> backPanel;
    ActionList PauseEvent;
    ActionList ResumeEvent;
    // The actions of the last open call, handed to the popup's open hook.
    Action confirmEvent;
    Action declineEvent;
    // One entry per open-with-pause not closed yet (a slot may stand here more than once).
    std::vector<int> pauseTargetList;
    // One map per auto-cancel open: slot -> animate; the back key closes the top map's slots.
    std::stack<std::map<int, bool>> popupStack;
    std::map<int, bool> tempDictionary;

    void Popup(int index, std::vector<std::string> _arguments = {}, bool autoDirection = true,
               Action confirm = {}, Action decline = {});
    void Popup(objectIndex index, std::vector<std::string> _arguments = {}, bool autoDirection = true,
               Action confirm = {}, Action decline = {});
    void PopupWithPause(int index, std::vector<std::string> _arguments = {}, bool autoDirection = true,
                        Action confirm = {}, Action decline = {});
    void PopupWithPause(objectIndex index, std::vector<std::string> _arguments = {},
                        bool autoDirection = true, Action confirm = {}, Action decline = {});
    void PopupWithAutoCancel(int index, std::vector<std::string> _arguments = {}, bool autoDirection = true);
    void PopupWithAutoCancel(objectIndex index, std::vector<std::string> _arguments = {},
                             bool autoDirection = true);
    void PopupWithPauseAndAutoCancel(int index, std::vector<std::string> _arguments = {},
                                     bool autoDirection = true);
    void PopupWithPauseAndAutoCancel(objectIndex index, std::vector<std::string> _arguments = {},
                                     bool autoDirection = true);

    // Closes that slot.
    void HidePopup(int index, bool autoDirection);
    void HidePopup(objectIndex index, bool autoDirection);
    // Closes the slot in targetIndex.
    void HidePopup(bool autoDirection);
    // Closes every open popup at once.
    void HidePopupAll();

    void PauseGame();
    void ResumeGame();
    // How many slots are open (kept as they open and close: the simulator asks every frame).
    int PopupActiveCount() const;
    bool IsOpen(objectIndex index) const;
    // Saves the record, then asks the platform to quit. A failed save is reported first,
    // once, instead of quitting.
    void QuitGame();
    // The notice's text for why a save failed: full or read-only storage, no right to
    // write, saving turned off to keep an unreadable save, or another reason.
    static std::string SaveProblemTerm(SaveManager::SaveProblem problem);

    static void CallPopupStart(GameObject* popupObject);
    static void CallPopupDestroy(GameObject* popupObject);

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    static void ResetStatics();

  private:
    bool IsSlot(int index) const;
    // The open popup drawn above the others; -1 when none is open.
    int TopOpenSlot() const;
    // Presses the top popup's button for that key, as a click would; false when it has none.
    bool PressKeyButton(const std::vector<WeakRef<Button>>& buttons);
    // Stops a shrink still running on the slot's object (it is being opened again) and
    // forgets its entries, so that the object is not deactivated under the open popup.
    void CancelPendingHide(int index);
    void StartHideAnimation(int index);
    void OnHideAnimationDone();
    // Marks a slot open or closed and keeps the count of open ones.
    void SetOpened(std::size_t index, bool opened);

    bool quitWarned_ = false;
    int openCount_ = 0;
    // The text field that had the focus when each slot opened over it: it gets it back when
    // the slot closes (the name field after a notice), and meanwhile types nothing.
    std::vector<WeakRef<InputField>> focusBelow_;
};

}  // namespace fry
