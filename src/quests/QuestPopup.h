#pragma once

#include <vector>

#include "engine/Sprite.h"
#include "ui/PopupObjectParent.h"

namespace fry {

class Button;
class GameObject;
class Slider;
class Text;

// The quest popup (slot questPopup): the current quest's title and description, a progress
// bar with its count, the reward with its icon, and a reward button that works only once the
// quest is cleared. Holds no state: every opening and every reward reads the record again.
class QuestPopup : public PopupObjectParent {
  public:
    // Title and description; both carry a Localize.
    Text* titleText = nullptr;
    Text* contentText = nullptr;
    Button* rewardButton = nullptr;
    // 0 to 1.
    Slider* progressSlider = nullptr;
    // "progress / goal".
    Text* sliderCount = nullptr;
    // The reward amount, on the reward button.
    Text* buttonText = nullptr;
    GameObject* cristalImage = nullptr;
    GameObject* moneyImage = nullptr;
    // Shows the amount beside the icon of a crystal or money reward.
    Text* rewardCountText = nullptr;
    // Names a buff reward; carries a Localize.
    Text* buffRewardCountText = nullptr;
    Sprite enableSprite;
    Sprite disableSprite;
    // What belongs to a quest under way: the bar, its count, the reward and its button. Once
    // every quest is done they are hidden, so the end shows no empty bar and no reward of 0,
    // and `endMark` (a trophy) stands in their place.
    std::vector<GameObject*> questParts;
    GameObject* endMark = nullptr;

    // Bound to the quest button of the shop screen.
    void ShowPopup();
    // Bound to the close button.
    void HidePopup();
    // Bound to the reward button: takes the reward, then shows the next quest.
    void GetReward();
    void PopupStart() override;

  private:
    void SetRewardButton(bool usable);
    void ShowEnd();
    // Shows the parts of a quest under way, or the end's mark in their place.
    void ShowQuestParts(bool shown);
};

}  // namespace fry
