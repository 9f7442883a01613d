#pragma once

#include "state/MainSave.h"

namespace fry::testing {

// A named shop ("Crispy") whose chicken is bought, so the day starts at once, with
// `rawChicken` raw and `friedChicken` fried pieces for the evening.
MainSave ReadyShop(double rawChicken = 50.0, double friedChicken = 50.0);

}  // namespace fry::testing
