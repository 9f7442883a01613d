/*
 * Calls Init before setting its four fields, so the chosen values are the ones that remain.
 */
#include "support/ReadyShop.h"

namespace fry::testing {

MainSave ReadyShop(double rawChicken, double friedChicken) {
    MainSave record;
    record.Init();
    record.shopName = "Crispy";
    record.isChickenBuy = true;
    record.rawChicken = rawChicken;
    record.friedChicken = friedChicken;
    return record;
}

}  // namespace fry::testing
