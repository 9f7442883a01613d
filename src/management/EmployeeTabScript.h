#pragma once

#include <array>
#include <cstdint>

#include "engine/Sprite.h"
#include "management/ShownPanel.h"

namespace fry {

class Button;
class Text;

// The employee tab of the management popup: recruiting and dismissing employees (each
// after a confirmation), raising their frying level, and a table of what one employee
// fewer or more would cost in monthly salaries. Refreshes when shown and after every change.
class EmployeeTabScript : public ShownPanel {
  public:
    static constexpr int kTableRows = 3;

    // Carries the localization parameter "level".
    Text* employeeLevelText = nullptr;
    Text* currentFryingLevel = nullptr;
    Text* nextFryingLevel = nullptr;
    Text* upgradeCostText = nullptr;
    Text* mainEmployeeCountText = nullptr;
    Text* employeeCountText = nullptr;
    Button* employeeButton = nullptr;
    Button* employeeLevelButton = nullptr;
    // The head-count table: one employee fewer, the current count, one more.
    std::array<Text*, kTableRows> indexText{};
    std::array<Text*, kTableRows> fryingCounts{};
    std::array<Text*, kTableRows> pays{};
    Sprite upgradeEnable;
    Sprite upgradeDisable;
    double upgradeCost = 0.0;
    double recruitCost = 0.0;

    void UpdateInterface();
    void PurchaseFryingUpgrade();
    void RequestRecruit();
    void PurchaseRecruit();
    void RequestFire();
    void FireEmployee();

    // The chef's change of employee costs, in percent (normally negative).
    static float ChefCostPercent(std::int32_t chefLevel);
    static double EmployeeLevelPrice(std::int32_t employeeLevel);
    // The price of recruiting one more employee when `employeeCount` are employed.
    static double RecruitPrice(std::int32_t employeeCount, std::int32_t chefLevel);
    // What `count` employees cost at the end of a month.
    static double MonthlySalary(double count, std::int32_t chefLevel);

  protected:
    void OnShown() override { UpdateInterface(); }
};

}  // namespace fry
