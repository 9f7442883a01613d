#pragma once

#include <cstdint>

namespace fry {

// The popup slots of the shop scene; the popup manager holds one popup object per slot.
enum class objectIndex : std::int32_t {
    managementPopup = 0,
    settingPopup = 1,
    mailPopup = 2,
    shopPopup = 3,
    namePopup = 4,
    endOfMonthPopup = 5,
    newChickenPopup = 6,
    selectAlertPopup = 7,
    alertPopup = 8,
    questPopup = 9,
    buildingPopup = 10,
    chefPopup = 11,
    tutorialPopup = 12,
};

// How many slots there are.
inline constexpr int kObjectIndexCount = 13;

}  // namespace fry
