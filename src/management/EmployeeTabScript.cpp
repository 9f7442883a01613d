/*
 * Turns the saved employee count, employee level and chef level into the tab's prices and texts,
 * and carries out the purchases. UpdateInterface leaves the current prices in upgradeCost and
 * recruitCost, and the purchase methods charge those stored figures, so it has to run after a
 * change of the save and before the next purchase. Recruiting and dismissing pass through a popup
 * that receives the changing method as its action, while a level upgrade happens at once. A
 * successful change is saved first and then shown through UpdateInterface, which also prices the
 * next step.
 */
#include "management/EmployeeTabScript.h"

#include <cmath>
#include <string>

#include "audio/EffectSoundManager.h"
#include "core/ToStringWithUnit.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LocalizationParams.h"
#include "engine/PanelText.h"
#include "engine/Text.h"
#include "sim/ChefEffects.h"
#include "sim/ProgressBarScript.h"
#include "state/BalanceTables.h"
#include "state/QuestIndexEnum.h"
#include "state/RecordSlots.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"
#include "ui/RewardEffects.h"

namespace fry {

float EmployeeTabScript::ChefCostPercent(std::int32_t chefLevel) {
    return ChefEffects::ChefEffect(ChefEffects::kEmployeeCost, chefLevel);
}

// A power curve on top of a fixed amount: with exponent 2, base 100 and floor 500, level 3 costs 9
// * 100 + 500 = 1400.
double EmployeeTabScript::EmployeeLevelPrice(std::int32_t employeeLevel) {
    const BalanceTables& tables = BalanceTables::Current();
    return std::pow(static_cast<double>(employeeLevel), tables.employeeLevelPriceExponent) *
               tables.employeeLevelPriceBase +
           tables.employeeLevelPriceFloor;
}

double EmployeeTabScript::RecruitPrice(std::int32_t employeeCount, std::int32_t chefLevel) {
    const BalanceTables& tables = BalanceTables::Current();
    // The curve runs on the number of the employee to be hired, so at a count of 0 the power is 1
    // and the price before the chef's change is exactly recruitPriceBase.
    const double base = std::pow(static_cast<double>(employeeCount) + 1.0, tables.recruitPriceExponent) *
                        tables.recruitPriceBase;
    // The percentage is signed and the change is added, so a negative one lowers the price: -20 on
    // a base of 1000 gives 1000 - 200 = 800.
    const float fraction = ChefCostPercent(chefLevel) / 100.0f;
    return base + base * static_cast<double>(fraction);
}

double EmployeeTabScript::MonthlySalary(double count, std::int32_t chefLevel) {
    const BalanceTables& tables = BalanceTables::Current();
    // Unlike the recruit price this uses the head count itself, and the result is the total for
    // all of them, not the pay of one.
    const double base = std::pow(count, tables.salaryExponent) * tables.salaryPerEmployee;
    const float fraction = ChefCostPercent(chefLevel) / 100.0f;
    return base + base * static_cast<double>(fraction);
}

void EmployeeTabScript::UpdateInterface() {
    MainSave& save = SaveManager::PlayerData();
    // A refresh also brings both quest counters up to the saved values, which is why the save is
    // taken as mutable here.
    RecordSlots::SetQuestProgress(save, QuestIndexEnum::EmployeeCount, save.employeeCount);
    RecordSlots::SetQuestProgress(save, QuestIndexEnum::EmployeeLevel, save.employeeLevel);

    const std::int32_t level = save.employeeLevel;
    if (employeeLevelText != nullptr) {
        if (auto* params = employeeLevelText->GetComponent<LocalizationParams>()) {
            params->SetParameterValue("level", std::to_string(level));
        }
    }
    PanelText::Show(currentFryingLevel, ToStringWithUnit::GetValueForIndicator(level));
    // Widened to double before adding one, so the sum cannot overflow the 32-bit level.
    PanelText::Show(nextFryingLevel,
                    ToStringWithUnit::GetValueForIndicator(static_cast<double>(level) + 1.0));

    upgradeCost = EmployeeLevelPrice(level);
    PanelText::Show(upgradeCostText, ToStringWithUnit::GetValueWithUnit(upgradeCost));
    const std::int32_t count = save.employeeCount;
    recruitCost = RecruitPrice(count, save.chefLevel);

    PanelText::Show(mainEmployeeCountText, std::to_string(count));
    PanelText::Show(employeeCountText, std::to_string(count));
    for (int i = 0; i < kTableRows; ++i) {
        const auto row = static_cast<std::size_t>(i);
        // Rows run from one below the current count to one above it: 5 employees give 4, 5 and 6.
        // The 64-bit type keeps the last row from overflowing.
        const std::int64_t n = static_cast<std::int64_t>(count) + i - 1;
        // With nobody employed the first row would stand for -1 employees. Its texts are emptied
        // so that nothing stays from an earlier refresh, and the negative count never reaches the
        // power in MonthlySalary.
        if (n < 0) {
            PanelText::Show(indexText[row], "");
            PanelText::Show(fryingCounts[row], "");
            PanelText::Show(pays[row], "");
            continue;
        }
        PanelText::Show(indexText[row], std::to_string(n));
        PanelText::Show(fryingCounts[row], std::to_string(n));
        PanelText::Show(pays[row], ToStringWithUnit::GetChargeWithUnit(
                                       MonthlySalary(static_cast<double>(n), save.chefLevel)));
    }
    if (employeeLevelButton != nullptr && employeeLevelButton->targetGraphic != nullptr) {
        // Only the picture shows whether the upgrade is affordable; PurchaseFryingUpgrade checks
        // the gold for itself.
        employeeLevelButton->targetGraphic->sprite =
            save.GetGold() >= upgradeCost ? upgradeEnable : upgradeDisable;
    }
}

void EmployeeTabScript::PurchaseFryingUpgrade() {
    MainSave& save = SaveManager::PlayerData();
    if (save.GetGold() < upgradeCost) {
        return;
    }
    save.MinusGold(upgradeCost);
    RewardEffects::Paid(RewardEffects::Figure::Gold);
    save.employeeLevel += 1;
    SaveManager::SaveData();
    UpdateInterface();
    EffectSoundManager::PlayEndOfMonth();
}

void EmployeeTabScript::RequestRecruit() {
    if (PopupManager* popups = PopupManager::instance) {
        // The price shown is the stored recruitCost, the same figure that PurchaseRecruit charges.
        // The empty second action means that the other answer changes nothing here.
        popups->Popup(objectIndex::selectAlertPopup,
                      {"Recruit", "RecruitContent", ToStringWithUnit::GetValueWithUnit(recruitCost)}, true,
                      MakeAction(&EmployeeTabScript::PurchaseRecruit), Action());
    }
}

void EmployeeTabScript::PurchaseRecruit() {
    MainSave& save = SaveManager::PlayerData();
    // The price is paid rounded to whole gold, and exactly that amount is enough.
    if (save.GetGold() >= std::nearbyint(recruitCost)) {
        save.MinusGold(recruitCost);
        RewardEffects::Paid(RewardEffects::Figure::Gold);
        save.employeeCount += 1;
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
    // Keeps the count from going below zero when nobody is employed.
    if (save.employeeCount <= 0) {
        return;
    }
    save.employeeCount -= 1;
    // Reached only after a dismissal, so this is the last employee leaving, and the progress bar
    // has no one left to work for.
    if (save.employeeCount <= 0) {
        if (ProgressBarScript* bars = ProgressBarScript::instance) {
            bars->HideEmployeeProgressBar();
        }
    }
    SaveManager::SaveData();
    UpdateInterface();
}

}  // namespace fry
