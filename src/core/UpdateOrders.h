#pragma once

#include <array>

namespace fry {

// The phases run every frame; the values are list indexes.
enum class UpdateOrders : int {
    UpdateInput = 0,
    MovingCamera = 1,
    UpdateCameraBoundary = 2,
    DestroyWalls = 3,
};

// Every value, in ascending order: the dispatcher counts its lists from this.
inline constexpr std::array<UpdateOrders, 4> kAllUpdateOrders{
    UpdateOrders::UpdateInput, UpdateOrders::MovingCamera, UpdateOrders::UpdateCameraBoundary,
    UpdateOrders::DestroyWalls};

}  // namespace fry
