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
// strategy and day the 10th, 50th and 90th percentiles over the seeds of the gold, the
// crystals, the like points, the sold pieces and the levels. Each table set is compared
// with the first one seed by seed (the same seed plays the same customers until the tables
// make the runs part), as the median and the 10-90 % interval of the per-seed differences.
// Written as a table by day (summary.csv), a table by run (runs.csv), a short text of the
// last day and of the paired differences (summary.txt) and a band plot (bands.svg).
class SweepSummary {
  public:
    // The columns of a run's table that are summed up, in the summary's order.
    static constexpr std::array<const char*, 11> kMetrics = {
        "gold",          "likePoint", "sold",     "recipeLevel", "fryingLevel", "employeeCount",
        "employeeLevel", "chefLevel", "building", "questIndex",  "crystal"};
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
        // The pieces each run sold over all its days.
        std::vector<double> soldTotal;
    };

    // How the runs of one series differ from the baseline's (the first table set, the same
    // strategy), seed by seed, on one figure: in percent of the baseline's value for the
    // amounts (gold, like points, sold pieces, crystals) when no baseline value is 0, else
    // as the difference itself.
    struct Paired {
        bool percent = false;
        std::vector<double> differences;
    };

    // Reads every run's table of the plan, from the sweep's folder or else from the first
    // of `from` (folders holding a copy of the sweep's runs/, or the runs/ folder itself)
    // that has it. Throws std::runtime_error naming the runs that are missing or the table,
    // line and column that does not belong to the plan.
    static SweepSummary Read(const SweepPlan& plan, const std::vector<std::string>& from = {});

    const SweepPlan& plan() const { return plan_; }
    const std::vector<Series>& series() const { return series_; }

    // The value below which `fraction` of the values lie, between the two nearest ranks
    // (as the linear method of common statistics tools); infinity stands for "never".
    static double Percentile(std::vector<double> values, double fraction);
    static BandPlot::Band Band(const std::vector<double>& values);
    // The index of a metric's name in kMetrics; kMetrics.size() when it is none.
    static std::size_t MetricIndex(const std::string& name);
    // The series of a figure against its baseline on one day.
    Paired Against(const Series& s, std::size_t metric, std::size_t day) const;

    // summary.csv: one row per table set, strategy and day.
    std::string Table() const;
    // runs.csv: one row per run: what made it (its tables' settings each in a column of its
    // own) and its last day's figures, with its sales over all days and the day every quest
    // was done.
    std::string RunsTable() const;
    // summary.txt: the last day's figures and how each table set differs from the first.
    std::string Text() const;
    // bands.svg: a panel for each of `metrics` and, when there are table sets to compare, a
    // linear panel of their differences against the baseline for each.
    std::string Plot(const std::vector<std::string>& metrics) const;
    // Writes the four into the sweep's folder.
    void Write(const std::vector<std::string>& plotted) const;

  private:
    std::string SeriesLabel(const Series& s) const;
    const Series& Baseline(const Series& s) const;

    SweepPlan plan_;
    std::vector<Series> series_;
};

}  // namespace fry
