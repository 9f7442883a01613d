/*
 * Fills the quest popup from the save record and the quest chain, and sends the player's clicks on
 * to the popup manager and the quest manager. PopupStart does the drawing: it reads the current
 * quest number, then either shows the finished chain or fills in title, goal, bar and reward.
 * Taking a reward hands PopupStart to the quest manager as the follow-up action, so the popup
 * redraws itself from the changed record. Object and text pointers may be null, and the helpers
 * skip such a part.
 */
#include "quests/QuestPopup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/EffectSoundManager.h"
#include "core/NumberText.h"
#include "core/ToStringWithUnit.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Localize.h"
#include "engine/PanelText.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "quests/QuestManager.h"
#include "quests/QuestReward.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"

namespace fry {
namespace {

// The term goes to the Localize on the text's object, not into the text itself. A text without a
// Localize keeps what it shows.
void SetTerm(Text* text, const std::string& term) {
    if (text == nullptr) {
        return;
    }
    if (auto* localize = text->gameObject()->GetComponent<Localize>()) {
        localize->SetTerm(term);
    }
}

void Show(GameObject* o, bool shown) {
    if (o != nullptr) {
        o->SetActive(shown);
    }
}

void Show(Text* t, bool shown) {
    if (t != nullptr) {
        t->gameObject()->SetActive(shown);
    }
}

// The counts as the game writes plain numbers: 2500.5, 10000.
std::string CountText(double value) {
    return NumberText::FormatGeneral(value, 15);
}

}  // namespace

void QuestPopup::ShowPopup() {
    EffectSoundManager::PlayClick();
    if (PopupManager* manager = PopupManager::instance) {
        manager->PopupWithPause(objectIndex::questPopup, {}, true, Action(), Action());
    }
}

void QuestPopup::HidePopup() {
    EffectSoundManager::PlayClick();
    if (PopupManager* manager = PopupManager::instance) {
        // HidePopup takes only a flag, so the slot to close has to be set here before the call.
        manager->targetIndex = static_cast<int>(objectIndex::questPopup);
        manager->HidePopup(true);
    }
}

void QuestPopup::GetReward() {
    if (QuestManager* quests = QuestManager::instance) {
        // The redraw is passed along instead of being called afterwards, because it must run once
        // the quest number has moved on.
        quests->GetReward(Action::Method(this, &QuestPopup::PopupStart));
    }
}

void QuestPopup::SetRewardButton(bool usable) {
    if (rewardButton == nullptr) {
        return;
    }
    rewardButton->interactable = usable;
    if (rewardButton->targetGraphic != nullptr) {
        rewardButton->targetGraphic->sprite = usable ? enableSprite : disableSprite;
    }
}

void QuestPopup::ShowQuestParts(bool shown) {
    for (GameObject* part : questParts) {
        Show(part, shown);
    }
    Show(endMark, !shown);
}

void QuestPopup::ShowEnd() {
    ShowQuestParts(false);
    SetTerm(titleText, "QuestTitleEnd");
    SetTerm(contentText, "QuestContentEnd");
    Show(cristalImage, true);
    Show(moneyImage, false);
    SetRewardButton(false);
    PanelText::Show(buttonText, "0");
}

void QuestPopup::PopupStart() {
    PopupObjectParent::PopupStart();
    const MainSave& record = SaveManager::PlayerData();
    const int q = record.questIndex;
    const QuestManager* quests = QuestManager::instance;
    // A record pointing outside the chain (damaged) is shown as a finished chain.
    if (record.questMaxIndex < q || quests == nullptr || !quests->HasQuest(q)) {
        ShowEnd();
        return;
    }
    ShowQuestParts(true);
    SetRewardButton(quests->IsQuestCleared(q));
    SetTerm(titleText, "QuestTitle" + std::to_string(q));
    SetTerm(contentText, "QuestContent" + std::to_string(q));

    // GetCondition throws for a number outside the chain; the HasQuest test above has already
    // turned such numbers away.
    const QuestCondition& c = quests->GetCondition(q);
    // A negative index becomes a huge unsigned value, so the one comparison with the size covers
    // both ends. A counter the record lacks counts as 0.
    const auto slot = static_cast<std::size_t>(c.index);
    const double p = slot < record.questProgress.size() ? record.questProgress[slot].Get() : 0.0;
    // Progress is capped at the goal for display: 130 of 100 reads "100 / 100".
    PanelText::Show(sliderCount, CountText(std::min(c.count, p)) + " / " + CountText(c.count));
    if (progressSlider != nullptr) {
        // 30 of 120 gives 0.25. With a goal of 0 and no progress the division is NaN, and std::min
        // then keeps its first argument, so the bar is full. A negative infinity is what the
        // finite test turns into 0.
        const double share = std::min(1.0, p / c.count);
        progressSlider->SetValue(std::isfinite(share) ? static_cast<float>(share) : 0.0f);
    }

    const auto reward = QuestReward::OfQuest(q);
    const std::string amount =
        reward && reward->amount ? ToStringWithUnit::GetValueWithUnit(*reward->amount) : "0";
    PanelText::Show(buttonText, amount);
    PanelText::Show(rewardCountText, amount);
    if (!reward) {
        return;
    }
    // Crystals and money differ only in the icon beside the amount. A buff hides both icons and
    // the amount beside them and shows its name, while the button keeps the amount set above.
    switch (reward->letter) {
        case 'd':
        case 'm':
            Show(cristalImage, reward->letter == 'd');
            Show(moneyImage, reward->letter == 'm');
            Show(rewardCountText, true);
            Show(buffRewardCountText, false);
            break;
        case 'e':
        case 'f':
        case 'p':
        case 'l':
            Show(moneyImage, false);
            Show(cristalImage, false);
            Show(rewardCountText, false);
            Show(buffRewardCountText, true);
            SetTerm(buffRewardCountText, reward->letter == 'e'   ? "employeeBuff14"
                                         : reward->letter == 'f' ? "fryingBuff14"
                                         : reward->letter == 'p' ? "priceBuff14"
                                                                 : "likeBuff14");
            break;
        default:
            break;
    }
}

}  // namespace fry
