#pragma once

#include <array>

namespace fry {

// The phases run once, on the dispatcher's first frame; the values are list indexes.
enum class StartOrders : int {
    LoadData = 0,
    LoadInit = 1,
    Init = 2,
    SecondInit = 3,
};

// Every value, in ascending order: the dispatcher counts its lists from this.
inline constexpr std::array<StartOrders, 4> kAllStartOrders{StartOrders::LoadData, StartOrders::LoadInit,
                                                            StartOrders::Init, StartOrders::SecondInit};

}  // namespace fry
