#pragma once

#include "management/ShownPanel.h"

namespace fry {

class Text;

// The finance tab of the management popup: where the month stands (its profit so far, the
// salaries and the income tax that the month's settlement would charge if it ended now,
// with the marginal rate). Each showing counts for the FinancialTab quest counter.
class FinanceTabScript : public ShownPanel {
  public:
    // "2020/1"
    Text* dateText = nullptr;
    Text* revenueText = nullptr;
    Text* taxText = nullptr;
    // Its translation holds the parameter "rate".
    Text* taxPercentText = nullptr;
    Text* monthlyCostText = nullptr;
    Text* employeeCostText = nullptr;

    // The settlement's income tax.
    static double GetTax(double income);
    // The marginal rate in whole percent.
    static int GetTaxPercent(double income);
    void CallTaxInformPopup();
    void Refresh();

  protected:
    void OnShown() override { Refresh(); }
};

}  // namespace fry
