#pragma once

#include "scenes/ElementIds.h"
#include "scenes/PopupLayer.h"

namespace fry {

class EmployeeTabScript;
class FinanceTabScript;
class ResearchTabScript;

// The tabs inside the management popup: research with the frying level, employees, and
// finance, under a tab bar. Each tab refreshes when it is shown: when the popup opens on it
// (through the popup's hook forwarder) and when its tab is chosen.
class ManagementPopupLayout {
  public:
    // The tab bar's buttons and the tabs they show.
#define FRYSHOP_MANAGEMENT_TABS(X) \
    X(ResearchTabButton)           \
    X(ResearchTab)                 \
    X(EmployeeTabButton)           \
    X(EmployeeTab)                 \
    X(FinanceTabButton)            \
    X(FinanceTab)
    FRYSHOP_ELEMENT_IDS(Tabs, FRYSHOP_MANAGEMENT_TABS)
    // The research tab: the current recipe, the next research, the frying level.
#define FRYSHOP_RESEARCH_TAB_ELEMENTS(X) \
    X(RecipeCard)                        \
    X(RecipePicture)                     \
    X(RecipeNumber)                      \
    X(RecipeName)                        \
    X(RecipeInfo)                        \
    X(RecipePriceLabel)                  \
    X(RecipePrice)                       \
    X(ResearchCostLabel)                 \
    X(ResearchCost)                      \
    X(ResearchButton)                    \
    X(ResearchRule)                      \
    X(FryingLevelOffer)                  \
    X(FryingLevelNowLabel)               \
    X(FryingLevelNextLabel)              \
    X(FryingLevelNow)                    \
    X(FryingLevelArrow)                  \
    X(FryingLevelNext)                   \
    X(FryingLevelCost)                   \
    X(FryingLevelButton)                 \
    X(FryingLevelHint)
    FRYSHOP_ELEMENT_IDS(Research, FRYSHOP_RESEARCH_TAB_ELEMENTS)
    // The employee tab's head count with recruiting and dismissing, and the salary table's head.
#define FRYSHOP_EMPLOYEE_TAB_ELEMENTS(X) \
    X(EmployeeIcon)                      \
    X(EmployeeCountLabel)                \
    X(EmployeeCountMain)                 \
    X(RecruitButton)                     \
    X(DismissButton)                     \
    X(EmployeeRule)                      \
    X(SalaryTableTitle)                  \
    X(SalaryTableNowLabel)               \
    X(EmployeeCountTable)                \
    X(TableHead0)                        \
    X(TableHead1)                        \
    X(TableHead2)                        \
    X(TableCurrentRow)
    FRYSHOP_ELEMENT_IDS(Employees, FRYSHOP_EMPLOYEE_TAB_ELEMENTS)
    // One row of the salary table (numbered 0 to 2: one employee fewer, now, one more).
#define FRYSHOP_SALARY_ROW_ELEMENTS(X) \
    X(TableCount)                      \
    X(TableFrying)                     \
    X(TableSalary)
    FRYSHOP_ELEMENT_IDS(SalaryRow, FRYSHOP_SALARY_ROW_ELEMENTS)
    // The employees' frying level.
#define FRYSHOP_TRAINING_ELEMENTS(X) \
    X(EmployeeLevelRule)             \
    X(EmployeeLevelOffer)            \
    X(EmployeeLevelNowLabel)         \
    X(EmployeeLevelNextLabel)        \
    X(EmployeeLevelNow)              \
    X(EmployeeLevelArrow)            \
    X(EmployeeLevelNext)             \
    X(EmployeeLevelCost)             \
    X(EmployeeLevelButton)           \
    X(EmployeeHint)
    FRYSHOP_ELEMENT_IDS(Training, FRYSHOP_TRAINING_ELEMENTS)
    // The finance tab.
#define FRYSHOP_FINANCE_TAB_ELEMENTS(X) \
    X(FinanceIcon)                      \
    X(FinanceDate)                      \
    X(FinanceHeading)                   \
    X(FinanceCard)                      \
    X(FinanceProfit)                    \
    X(FinanceSalaries)                  \
    X(FinanceTax)                       \
    X(FinanceTaxRate)                   \
    X(TaxInfoButton)                    \
    X(FinanceRule)                      \
    X(FinanceMonthlyCost)               \
    X(FinanceNote)
    FRYSHOP_ELEMENT_IDS(Finance, FRYSHOP_FINANCE_TAB_ELEMENTS)

    struct Panels {
        ResearchTabScript* research = nullptr;
        EmployeeTabScript* employees = nullptr;
        FinanceTabScript* finance = nullptr;
    };

    static Panels Build(const PopupLayer::SlotContext& context);
};

}  // namespace fry
