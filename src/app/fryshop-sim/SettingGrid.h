#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fry {

// The balance cells a question changes: "--set TABLE.ROW_OR_COLUMN=V1,V2,..." gives one axis
// of values for the cells the name stands for (BalanceSheets::Find), and several axes make a
// grid whose every point is a table set of its own: the base tables with each axis's value
// of that point put in, in memory. The first point (every axis's first value) comes first,
// so it is the one the others are compared with.
class SettingGrid {
  public:
    // One cell name and its values, as given.
    struct Axis {
        std::string name;
        std::vector<std::string> values;
    };
    // A point of the grid: "TABLE.NAME=VALUE" for each axis, in the axes' order.
    using Point = std::vector<std::string>;

    // Far beyond any question a designer asks at once, short of a typo's.
    static constexpr std::size_t kMaxPoints = 10000;

    // "Economy.ResearchPriceBase=10000,8000". Values are plain numbers (digits, a sign, a
    // point, an exponent: "," separates the values, so none stands in a number). Throws
    // std::invalid_argument saying what is wrong.
    static Axis ParseAxis(std::string_view text);
    // Every point, the first axis changing slowest. Throws std::invalid_argument when two
    // axes name the same cells' name or the grid has more than kMaxPoints points.
    static std::vector<Point> Points(const std::vector<Axis>& axes);
    // A setting "TABLE.NAME=VALUE" split at its "=".
    static std::pair<std::string, std::string> Split(std::string_view setting);
    // The name a point gives its table set: its settings joined by "+", after the base's
    // name and a "+" when `base` is not empty ("Economy.ResearchPriceBase=8000",
    // "cheap+Buffs.Days=5").
    static std::string SetName(const std::string& base, const Point& point);
};

}  // namespace fry
