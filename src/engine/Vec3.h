/*
 * A small value type whose arithmetic works component by component and returns new vectors, all
 * usable in constant expressions.
 */
#pragma once

#include "engine/Vec2.h"

namespace fry {

// A 3D vector of single-precision components: positions and scales.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 Scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr Vec2 XY() const { return {x, y}; }
    // Components are compared exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vec3&) const = default;

    // `t` is not clamped, so values outside 0 to 1 extrapolate: from 2 to 6 at 1.5 gives 8.
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
};

}  // namespace fry
