/*
 * Works out the running month's result from the save and shows it step by step. Refresh starts
 * from revenue minus cost, takes off the salaries and taxes what remains, so the order of these
 * steps decides every later figure.
 */
#include "management/FinanceTabScript.h"

#include <cmath>
#include <string>

#include "core/ToStringWithUnit.h"
#include "engine/LocalizationParams.h"
#include "engine/Localize.h"
#include "engine/PanelText.h"
#include "engine/Text.h"
#include "sim/TimeManager.h"
#include "state/BalanceTables.h"
#include "state/QuestIndexEnum.h"
#include "state/RecordSlots.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"

namespace fry {

double FinanceTabScript::GetTax(double income) {
    return TimeManager::GetTax(income);
}

int FinanceTabScript::GetTaxPercent(double income) {
    const BalanceTables& tables = BalanceTables::Current();
    int rate = 0;
    // Each band uses up its width until no income is left, and the last band entered gives the
    // rate. With widths 100 and 200 at 10% and 20%, an income of 150 ends at 20, one of exactly
    // 100 at 10, and zero or a loss at 0.
    for (std::size_t i = 0; i < tables.taxBands.size() && income > 0.0; ++i) {
        rate = static_cast<int>(tables.taxBands[i].rate * 100.0);
        income -= tables.taxBands[i].width;
    }
    // Income beyond all the bands falls under the remaining rate.
    if (income > 0.0) {
        return static_cast<int>(tables.taxRest * 100.0);
    }
    return rate;
}

void FinanceTabScript::Refresh() {
    MainSave& save = SaveManager::PlayerData();
    // Adds one on every call, so Refresh should run once per showing and not as a general redraw.
    RecordSlots::AddQuestProgress(save, QuestIndexEnum::FinancialTab, 1.0);

    const Calendar::DateArray date = TimeManager::GetDate(save.inGameDate);
    PanelText::Show(dateText, std::to_string(date[0]) + "/" + std::to_string(date[1]));

    double income = std::nearbyint(save.monthlyRevenue - save.monthlyCost);
    PanelText::Show(revenueText, ToStringWithUnit::GetValueForIndicator(income));
    const double salaries = TimeManager::GetSalaries(save);
    // The revenue text above shows the profit before salaries; the tax and its rate are taken from
    // what is left after them.
    income -= salaries;
    const double tax = GetTax(income);
    PanelText::Show(taxText, ToStringWithUnit::GetChargeForIndicator(tax));
    if (taxPercentText != nullptr) {
        if (auto* params = taxPercentText->GetComponent<LocalizationParams>()) {
            params->SetParameterValue("rate", std::to_string(GetTaxPercent(income)) + "%", false);
        }
        // Comes after the parameter is set, so that the translation is applied with the new rate.
        if (auto* localize = taxPercentText->GetComponent<Localize>()) {
            localize->OnLocalize();
        }
    }
    // The month's end charges the tax and the salaries each rounded to whole gold (ties to
    // even): the tab shows those amounts, not the salaries with their fraction cut off.
    PanelText::Show(monthlyCostText,
                    ToStringWithUnit::GetChargeForIndicator(std::nearbyint(tax) + std::nearbyint(salaries)));
    PanelText::Show(employeeCostText, ToStringWithUnit::GetChargeForIndicator(salaries));
}

void FinanceTabScript::CallTaxInformPopup() {
    if (PopupManager* popups = PopupManager::instance) {
        popups->Popup(objectIndex::alertPopup, {"taxInformTitle", "taxInformContent"}, true, Action(),
                      Action());
    }
}

}  // namespace fry
