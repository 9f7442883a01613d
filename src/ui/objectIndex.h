#pragma once

#include <cstdint>

namespace fry {

// The popup slots of the shop scene, in slot order; the popup manager holds one popup
// object per slot (the shop scene's popup layer builds them from its table of slots).
#define FRYSHOP_POPUP_SLOTS(X) \
    X(managementPopup)         \
    X(settingPopup)            \
    X(mailPopup)               \
    X(shopPopup)               \
    X(namePopup)               \
    X(endOfMonthPopup)         \
    X(newChickenPopup)         \
    X(selectAlertPopup)        \
    X(alertPopup)              \
    X(questPopup)              \
    X(buildingPopup)           \
    X(chefPopup)               \
    X(tutorialPopup)

#define FRYSHOP_POPUP_SLOT_VALUE(name) name,
#define FRYSHOP_POPUP_SLOT_COUNT(name) +1

enum class objectIndex : std::int32_t { FRYSHOP_POPUP_SLOTS(FRYSHOP_POPUP_SLOT_VALUE) };

// How many slots there are.
inline constexpr int kObjectIndexCount = 0 FRYSHOP_POPUP_SLOTS(FRYSHOP_POPUP_SLOT_COUNT);

#undef FRYSHOP_POPUP_SLOT_VALUE
#undef FRYSHOP_POPUP_SLOT_COUNT

}  // namespace fry
