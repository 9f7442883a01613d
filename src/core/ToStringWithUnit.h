#pragma once

#include <string>

namespace fry {

// Short texts for the game's amounts of money and chicken. Numbers always use "." as
// the decimal point and "," between digit groups, whatever the device's language.
class ToStringWithUnit {
  public:
    // The whole amount with digit groups: 1234.56 -> "1,234", -1234 -> "-1,234".
    static std::string GetValueForIndicator(double val);
    // One digit after the point and a unit: 12345 -> "12.3 k", 1e9 -> "1.0 A".
    static std::string GetValueWithUnit(double val);
    // Up to three digits after the point, letters before their space, and a sign:
    // 12345 -> "12.345 k", 1e9 -> "1.0A ", -2500 -> "-2.5 k".
    static std::string GetValueWithUnit2(double val);
    // An amount to be paid, after a minus: 4920000 -> "-4,920,000"; nothing to pay is "0",
    // never "-0". The amount is rounded to whole gold (ties to even), as it is charged.
    static std::string GetChargeForIndicator(double amount);
    // The same with a unit: 600000 -> "-600.0 k", 0 -> "0".
    static std::string GetChargeWithUnit(double amount);
};

}  // namespace fry
