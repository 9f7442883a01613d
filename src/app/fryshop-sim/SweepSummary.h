#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "BandPlot.h"
#include "Strategy.h"
#include "SweepPlan.h"

namespace fry {

// The merged results of a sweep: every run's table read back and checked against the plan
// (its days, and the build, tables, strategy and seed that made it), and per table set,
// strategy and day the 10th, 50th and 90th percentiles over the seeds of the gold, the like
// points, the sold pieces and the levels. Written as a table (summary.csv), a short text of
// where the table sets differ (summary.txt) and a band plot (bands.svg).
class SweepSummary {
  public:
    // The columns of a run's table that are summed up, in the summary's order.
    static constexpr std::array<const char*, 10> kMetrics = {
        "gold",          "likePoint",     "sold",      "recipeLevel", "fryingLevel",
        "employeeCount", "employeeLevel", "chefLevel", "building",    "questIndex"};
    static constexpr std::size_t kGold = 0;
    static constexpr std::size_t kLikePoint = 1;
    static constexpr std::size_t kSold = 2;
    static constexpr std::size_t kQuestIndex = 9;

    // The runs of one table set and strategy.
    struct Series {
        std::size_t tables = 0;
        Strategy strategy;
        // values[metric][day]: the runs' values, in the plan's seed order.
        std::vector<std::vector<std::vector<double>>> values;
        // The day (from 1) each run took the last quest's reward; infinity when it did not.
        std::vector<double> questsDone;
    };

    // Reads every run's table of the plan. Throws std::runtime_error naming the runs that
    // are missing or the table, line and column that does not belong to the plan.
    static SweepSummary Read(const SweepPlan& plan);

    const SweepPlan& plan() const { return plan_; }
    const std::vector<Series>& series() const { return series_; }

    // The value below which `fraction` of the values lie, between the two nearest ranks
    // (as the linear method of common statistics tools); infinity stands for "never".
    static double Percentile(std::vector<double> values, double fraction);
    static BandPlot::Band Band(const std::vector<double>& values);

    // summary.csv: one row per table set, strategy and day.
    std::string Table() const;
    // summary.txt: the last day's figures and how each table set differs from the first.
    std::string Text() const;
    // bands.svg
    std::string Plot() const;
    // Writes the three into the sweep's folder.
    void Write() const;

  private:
    std::string SeriesLabel(const Series& s) const;

    SweepPlan plan_;
    std::vector<Series> series_;
};

}  // namespace fry
