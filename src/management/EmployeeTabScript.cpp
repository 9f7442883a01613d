/*
 * Fills the employee tab and carries out its purchases and dismissals. UpdateInterface reads the
 * save, asks the rules for verdicts and writes the texts, the button picture and the two cached
 * costs. Recruiting and firing run in two steps: a Request method opens a confirmation popup whose
 * yes calls the method that applies the command, while training applies at once. An allowed change
 * is saved and then shown through UpdateInterface again, so the texts follow the save and not a
 * count kept here.
 */
#include "management/EmployeeTabScript.h"

#include <string>

#include "audio/EffectSoundManager.h"
#include "core/ToStringWithUnit.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LocalizationParams.h"
#include "engine/PanelText.h"
#include "engine/Text.h"
#include "rules/FireCommand.h"
#include "rules/RecruitCommand.h"
#include "rules/TrainingCommand.h"
#include "sim/ProgressBarScript.h"
#include "state/BalanceTables.h"
#include "state/QuestIndexEnum.h"
#include "state/RecordSlots.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"
#include "ui/RewardEffects.h"

namespace fry {

void EmployeeTabScript::UpdateInterface() {
    MainSave& save = SaveManager::PlayerData();
    RecordSlots::SetQuestProgress(save, QuestIndexEnum::EmployeeCount, save.employeeCount);
    RecordSlots::SetQuestProgress(save, QuestIndexEnum::EmployeeLevel, save.employeeLevel);

    const std::int32_t level = save.employeeLevel;
    if (employeeLevelText != nullptr) {
        if (auto* params = employeeLevelText->GetComponent<LocalizationParams>()) {
            params->SetParameterValue("level", std::to_string(level));
        }
    }
    PanelText::Show(currentFryingLevel, ToStringWithUnit::GetValueForIndicator(level));
    // The sum is made in double, so the highest 32-bit level cannot overflow. Level 4 shows 4 and
    // 5.
    PanelText::Show(nextFryingLevel,
                    ToStringWithUnit::GetValueForIndicator(static_cast<double>(level) + 1.0));

    const BalanceTables& tables = BalanceTables::Current();
    const Verdict training = TrainingCommand().Check(save, tables);
    // The cost is taken from the verdict whether or not training is allowed, so the price stays on
    // show to a player who cannot pay it yet.
    upgradeCost = training.cost;
    PanelText::Show(upgradeCostText, ToStringWithUnit::GetValueWithUnit(upgradeCost));
    const std::int32_t count = save.employeeCount;
    // Kept for RequestRecruit, which puts this figure into its question without asking the rules
    // again.
    recruitCost = RecruitCommand().Check(save, tables).cost;

    PanelText::Show(mainEmployeeCountText, std::to_string(count));
    PanelText::Show(employeeCountText, std::to_string(count));
    for (int i = 0; i < kTableRows; ++i) {
        const auto row = static_cast<std::size_t>(i);
        // Row 0 is one employee fewer, row 1 the present count, row 2 one more. With 3 employees
        // the rows are 2, 3 and 4; with none they are -1, 0 and 1, and the first is blanked below.
        // The 64-bit sum keeps the last row from overflowing.
        const std::int64_t n = static_cast<std::int64_t>(count) + i - 1;
        if (n < 0) {
            PanelText::Show(indexText[row], "");
            PanelText::Show(fryingCounts[row], "");
            PanelText::Show(pays[row], "");
            continue;
        }
        PanelText::Show(indexText[row], std::to_string(n));
        PanelText::Show(fryingCounts[row], std::to_string(n));
        PanelText::Show(pays[row], ToStringWithUnit::GetChargeWithUnit(RecruitCommand::MonthlySalary(
                                       static_cast<double>(n), save.chefLevel, tables)));
    }
    if (employeeLevelButton != nullptr && employeeLevelButton->targetGraphic != nullptr) {
        // Only the picture changes here; PurchaseFryingUpgrade decides through its own Apply
        // whether a press buys anything.
        employeeLevelButton->targetGraphic->sprite = training.allowed() ? upgradeEnable : upgradeDisable;
    }
}

void EmployeeTabScript::PurchaseFryingUpgrade() {
    if (!TrainingCommand().Apply(SaveManager::PlayerData(), BalanceTables::Current()).allowed()) {
        return;
    }
    RewardEffects::Paid(RewardEffects::Figure::Gold);
    SaveManager::SaveData();
    UpdateInterface();
    EffectSoundManager::PlayEndOfMonth();
}

void EmployeeTabScript::RequestRecruit() {
    if (PopupManager* popups = PopupManager::instance) {
        popups->Popup(objectIndex::selectAlertPopup,
                      {"Recruit", "RecruitContent", ToStringWithUnit::GetValueWithUnit(recruitCost)}, true,
                      MakeAction(&EmployeeTabScript::PurchaseRecruit), Action());
    }
}

void EmployeeTabScript::PurchaseRecruit() {
    // Apply judges the save as it is when the player says yes, not as it was when the popup
    // opened. Any refusal, whatever its reason, leads to the money alert below.
    if (RecruitCommand().Apply(SaveManager::PlayerData(), BalanceTables::Current()).allowed()) {
        RewardEffects::Paid(RewardEffects::Figure::Gold);
        SaveManager::SaveData();
        UpdateInterface();
        return;
    }
    if (PopupManager* popups = PopupManager::instance) {
        popups->Popup(objectIndex::alertPopup, {"not enough money", "not enough money content"}, true,
                      Action(), Action());
    }
}

void EmployeeTabScript::RequestFire() {
    if (PopupManager* popups = PopupManager::instance) {
        popups->Popup(objectIndex::selectAlertPopup, {"Fire", "FireContent"}, true,
                      MakeAction(&EmployeeTabScript::FireEmployee), Action());
    }
    EffectSoundManager::PlayClick();
}

void EmployeeTabScript::FireEmployee() {
    MainSave& save = SaveManager::PlayerData();
    if (!FireCommand().Apply(save, BalanceTables::Current()).allowed()) {
        return;
    }
    // The count is read after Apply, so the bar is hidden when the last employee has gone and
    // stays while others remain.
    if (save.employeeCount <= 0) {
        if (ProgressBarScript* bars = ProgressBarScript::instance) {
            bars->HideEmployeeProgressBar();
        }
    }
    SaveManager::SaveData();
    UpdateInterface();
}

}  // namespace fry
