#pragma once

#include "scenes/ElementIds.h"
#include "scenes/PopupLayer.h"
#include "scenes/TopBar.h"

namespace fry {

class QuestPopup;

// The quest popup's look inside its slot of the popup layer, and the quest button of the
// shop screen: the button opens the popup and its mark shows while a reward is waiting.
class QuestPopupLayout {
  public:
#define FRYSHOP_QUEST_POPUP_ELEMENTS(X) \
    X(Frame)                            \
    X(Heading)                          \
    X(QuestCloseButton)                 \
    X(QuestTitle)                       \
    X(QuestContent)                     \
    X(QuestProgress)                    \
    X(QuestProgressCount)               \
    X(RewardBox)                        \
    X(RewardCrystal)                    \
    X(RewardMoney)                      \
    X(RewardLabel)                      \
    X(RewardCount)                      \
    X(RewardBuff)                       \
    X(QuestRewardButton)                \
    X(Label)                            \
    X(Amount)                           \
    X(QuestEndTrophy)
    FRYSHOP_ELEMENT_IDS(Element, FRYSHOP_QUEST_POPUP_ELEMENTS)

    static constexpr float kWidth = 900.0f;
    static constexpr float kHeight = 1200.0f;

    // The popup layer's builder for the quest slot.
    static void Build(const PopupLayer::SlotContext& context);
    // Binds the top bar's quest button to the popup of `popups` and puts the mark's
    // manager on the button (the mark itself is hidden and shown).
    static void BindQuestButton(Runtime& rt, const TopBar::Parts& topBar, PopupManager* popups);
};

}  // namespace fry
