/*
 * Turns one day's figures into a row of text cells and supplies the matching header. Columns and
 * Cells are two separate lists paired only by position, so a field added to one must be added to
 * the other at the same place.
 */
#include "DayReport.h"

#include "core/NumberText.h"

namespace fry {

std::vector<std::string> DayReport::Columns() {
    return {"date",        "gold",        "dailyRevenue",  "dailyCost",     "monthlyRevenue",
            "monthlyCost", "tax",         "salaries",      "likePoint",     "sold",
            "recipeLevel", "fryingLevel", "employeeCount", "employeeLevel", "chefLevel",
            "building",    "questIndex",  "soldOut",       "crystal"};
}

std::string DayReport::Number(double value) {
    return NumberText::ShortestFixed(value);
}

std::vector<std::string> DayReport::Cells() const {
    // The order is that of Columns, not of the struct: `soldOut` comes before `crystal` here.
    return {std::to_string(date),
            Number(gold),
            Number(dailyRevenue),
            Number(dailyCost),
            Number(monthlyRevenue),
            Number(monthlyCost),
            Number(tax),
            Number(salaries),
            std::to_string(likePoint),
            Number(sold),
            std::to_string(recipeLevel),
            std::to_string(fryingLevel),
            std::to_string(employeeCount),
            std::to_string(employeeLevel),
            std::to_string(chefLevel),
            std::to_string(building),
            std::to_string(questIndex),
            soldOut ? "1" : "0",
            std::to_string(crystal)};
}

}  // namespace fry
