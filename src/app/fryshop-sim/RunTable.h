#pragma once

#include <string>
#include <vector>

#include "DayReport.h"
#include "RunLabel.h"

namespace fry {

// The table of one run, one row per day: the run's label (build, content, tables, strategy,
// seed), the day's number from 1, then the day's report.
class RunTable {
  public:
    static std::vector<std::string> Columns();
    static std::vector<std::string> Cells(const RunLabel& label, int day, const DayReport& report);
};

}  // namespace fry
