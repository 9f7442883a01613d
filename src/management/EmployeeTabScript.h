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
// fewer or more would cost in monthly salaries (the rules' RecruitCommand, FireCommand and
// TrainingCommand). Refreshes when shown and after every change.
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

  protected:
    void OnShown() override { UpdateInterface(); }
};

}  // namespace fry
