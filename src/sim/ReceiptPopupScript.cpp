/*
 * Fills the settlement receipt from the saved record and, on confirmation, zeroes the totals it
 * showed and changes scene for the next day. The first popup argument selects daily or monthly
 * totals; TimeManager::EndTheDay passes it when opening the popup. PopupStart leaves the totals as
 * they are, so the same receipt can be opened again until Confirm runs.
 */
#include "sim/ReceiptPopupScript.h"

#include <string>

#include "audio/EffectSoundManager.h"
#include "core/ToStringWithUnit.h"
#include "engine/Localize.h"
#include "engine/PanelText.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "sim/TimeManager.h"
#include "state/RecordSlots.h"
#include "state/SaveManager.h"
#include "ui/TransitionManager.h"

namespace fry {
namespace {
// With a Localize component the term goes there to be resolved; without one the term itself
// becomes the text.
void SetTerm(Text* text, const std::string& term) {
    if (text == nullptr) {
        return;
    }
    if (auto* localize = text->GetComponent<Localize>()) {
        localize->SetTerm(term);
    } else {
        text->text = term;
    }
}
}  // namespace

bool ReceiptPopupScript::IsMonthly() const {
    // No argument counts as a daily settlement, and testing for that first keeps element 0 of an
    // empty list from being read.
    return !myArgs.empty() && myArgs[0] == TimeManager::kMonthEnd;
}

void ReceiptPopupScript::PopupStart() {
    PopupObjectParent::PopupStart();
    MainSave& save = SaveManager::PlayerData();
    const TimeManager::DateArray date = TimeManager::GetDate(save.inGameDate);
    PanelText::Show(yearText, std::to_string(date[0]));
    PanelText::Show(dateText, std::to_string(date[1]) + "." + std::to_string(date[2]));
    const std::string kind = myArgs.empty() ? TimeManager::kDayEnd : myArgs[0];
    SetTerm(billType, kind);
    SetTerm(headLineText, kind);
    if (EffectSoundManager::instance != nullptr) {
        EffectSoundManager::instance->EndOfMonthSound();
    }
    double cost = save.dailyCost;
    double revenue = save.dailyRevenue;
    if (IsMonthly()) {
        // The settlement keeps its receipt in the record only after opening it, so a receipt
        // already kept there is one shown again after a restart: its month was counted.
        if (save.pendingReceipt.Get().empty()) {
            RecordSlots::AddQuestProgress(save, QuestIndexEnum::EndOfMonth, 1.0);
        }
        cost = save.monthlyCost;
        revenue = save.monthlyRevenue;
    }
    PanelText::Show(costText, ToStringWithUnit::GetValueWithUnit2(cost));
    PanelText::Show(revenueText, ToStringWithUnit::GetValueWithUnit2(revenue));
    // A loss comes out negative: 300 earned against 450 spent gives -150.
    PanelText::Show(totalText, ToStringWithUnit::GetValueWithUnit2(revenue - cost));
}

void ReceiptPopupScript::PopupDestoryed() {
    PopupObjectParent::PopupDestoryed();
}

void ReceiptPopupScript::Confirm() {
    MainSave& save = SaveManager::PlayerData();
    // A monthly receipt clears both pairs of totals, since the month's last day is also a day; a
    // daily one lets the month go on adding up.
    if (IsMonthly()) {
        save.monthlyCost = 0.0;
        save.monthlyRevenue = 0.0;
    }
    save.dailyCost = 0.0;
    save.dailyRevenue = 0.0;
    if (EffectSoundManager::instance != nullptr) {
        EffectSoundManager::instance->EndOfMonthSound();
    }
    save.isChickenBuy = false;
    // The scene asked for is the one already active. Without a TransitionManager the totals are
    // still cleared, but no scene change follows.
    if (TransitionManager::instance != nullptr) {
        TransitionManager::instance->ChangeScene(gameObject()->runtime().activeSceneName(),
                                                 SceneTransition::dateUp, Ease::OutQuart);
    }
}

}  // namespace fry
