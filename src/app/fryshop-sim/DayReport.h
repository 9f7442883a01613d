#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fry {

// One simulated shop day as the receipt closes it: the money of the day and of the
// month so far (the month's salaries and tax on its last day), the like points, what was
// sold, the shop's levels and the crystals.
struct DayReport {
    std::int32_t date = 0;
    double gold = 0.0;
    double dailyRevenue = 0.0;
    double dailyCost = 0.0;
    double monthlyRevenue = 0.0;
    double monthlyCost = 0.0;
    double tax = 0.0;
    double salaries = 0.0;
    std::int32_t likePoint = 0;
    double sold = 0.0;
    std::int32_t recipeLevel = 0;
    std::int32_t fryingLevel = 0;
    std::int32_t employeeCount = 0;
    std::int32_t employeeLevel = 0;
    std::int32_t chefLevel = 0;
    std::int32_t building = 0;
    std::int32_t questIndex = 0;
    std::int32_t crystal = 0;
    // The day ended before midnight because a customer found nothing to buy.
    bool soldOut = false;

    static std::vector<std::string> Columns();
    // The values in the order of Columns(), as exact decimal text.
    std::vector<std::string> Cells() const;
    // Shortest plain decimal text that reads back as the same double ("100000", "0.5").
    static std::string Number(double value);
};

}  // namespace fry
