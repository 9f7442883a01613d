/*
 * Turns the per-run tables of a played sweep into percentile bands and seed-by-seed comparisons,
 * and writes them as CSV, plain text and an SVG plot. Read does the loading and checking: it lays
 * out one series per table set and strategy, then appends each run's values in the plan's run
 * order. From then on a seed is known only by its position, so the i-th value of a metric and day
 * belongs to the plan's i-th seed in every series, and the paired differences rest on that. The
 * output methods only read the loaded series and take their final figures from the plan's last
 * day.
 */
#include "SweepSummary.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "CsvWriter.h"
#include "PlotAxis.h"
#include "core/CSVTable.h"
#include "core/NumberText.h"
#include "state/AtomicFileWriter.h"

namespace fry {
namespace fs = std::filesystem;
namespace {

// Infinity sorts after every real day, so runs that never finish the quests take part in
// percentiles without a special case: they simply fill the upper end.
constexpr double kNever = std::numeric_limits<double>::infinity();
// In the order of a band's low, median and high, as Band passes them on.
constexpr double kFractions[] = {0.1, 0.5, 0.9};

// The names of the metrics in the text, and whether they are amounts (compared in percent)
// or levels (compared as they are).
struct Shown {
    const char* name;
    // Decides two things: whether Against may express a difference in percent, and the flag handed
    // to the metric's plot panel.
    bool amount;
};
// Indexed by the same numbers as SweepSummary::kMetrics, so an entry must stand at its metric's
// position. The assertion below compares only the lengths; two entries swapped would still compile
// and mislabel the results.
constexpr Shown kShown[] = {
    {"gold", true},          {"like points", true}, {"sold pieces", true},     {"recipe level", false},
    {"frying level", false}, {"employees", false},  {"employee level", false}, {"chef level", false},
    {"building", false},     {"quest", false},      {"crystals", true}};
static_assert(std::size(kShown) == SweepSummary::kMetrics.size());

std::string Level(double v) {
    return NumberText::General(v, 6);
}

// Gold in short ("44.1B"), other amounts as they are.
std::string Amount(std::size_t metric, double v) {
    return metric == SweepSummary::kGold ? PlotAxis::Short(v) : Level(v);
}

// A percentile of days can fall between two runs, such as 12.5 for days 12 and 13, so the day is
// not written as a whole number.
std::string Day(double v) {
    return std::isinf(v) ? std::string("never") : NumberText::General(v, 6);
}

// "1 run", "2 runs".
std::string Counted(std::size_t n, const std::string& one, const std::string& many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The two closing spaces come on top of the width, so a text longer than its column still stands
// apart from the next. A width of 0 gives just the text and that gap. Callers trim the end of the
// line afterwards.
std::string Padded(std::string text, std::size_t width) {
    while (text.size() < width) {
        text += ' ';
    }
    return text + "  ";
}

// "1 to 200" for a run of seeds, else their number.
std::string SeedsText(const std::vector<std::uint64_t>& seeds) {
    // An empty list starts as not consecutive, and the loop stops at the first gap. Seeds 3, 4, 5
    // count as a run; 5, 4, 3 or 3, 5 do not and are shown by their number alone.
    bool consecutive = !seeds.empty();
    for (std::size_t i = 1; i < seeds.size() && consecutive; ++i) {
        consecutive = seeds[i] == seeds[i - 1] + 1;
    }
    const std::string count = Counted(seeds.size(), "seed", "seeds");
    if (consecutive && seeds.size() > 1) {
        return count + " (" + std::to_string(seeds.front()) + " to " + std::to_string(seeds.back()) + ")";
    }
    return seeds.size() == 1 ? count + " (" + std::to_string(seeds.front()) + ")" : count;
}

// How many seeds' runs differ at all: "the same for every seed" only when none does.
std::size_t Differing(const std::vector<double>& differences) {
    return static_cast<std::size_t>(
        std::count_if(differences.begin(), differences.end(), [](double d) { return d != 0.0; }));
}

// Where the 10-90 % interval is all 0, the few seeds beyond it that differ are counted, so
// that a difference the interval leaves out still shows.
std::string Few(const BandPlot::Band& band, std::size_t differ, std::size_t seeds) {
    // With 3 of 200 seeds differing, low and high are both 0 and the result is "; 3 of 200 seeds
    // differ". As soon as either end is not 0 the interval itself shows the difference and nothing
    // is added.
    if (band.low != 0.0 || band.high != 0.0) {
        return {};
    }
    return "; " + std::to_string(differ) + " of " + std::to_string(seeds) + " seeds differ";
}

}  // namespace

double SweepSummary::Percentile(std::vector<double> values, double fraction) {
    // Must come before the position is worked out: size() - 1 would wrap around on an empty list.
    if (values.empty()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    std::sort(values.begin(), values.end());
    const double at = std::clamp(fraction, 0.0, 1.0) * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    // At the last rank there is no upper neighbour, so the value is paired with itself.
    const std::size_t above = std::min(below + 1, values.size() - 1);
    const double share = at - static_cast<double>(below);
    // Besides saving work, this keeps infinity out of the arithmetic: two infinite neighbours
    // would give infinity minus infinity, and an infinite upper one with a share of 0 would give
    // infinity times 0, both NaN.
    if (share == 0.0 || values[above] == values[below]) {
        return values[below];
    }
    // Here the lower value differs from the infinite upper one, and any way towards never is
    // never: the median of day 12 and never is never, not 12.
    if (std::isinf(values[above])) {
        return kNever;
    }
    return values[below] + (values[above] - values[below]) * share;
}

BandPlot::Band SweepSummary::Band(const std::vector<double>& values) {
    return {Percentile(values, kFractions[0]), Percentile(values, kFractions[1]),
            Percentile(values, kFractions[2])};
}

// Loads all runs or throws: a table that does not fit the plan stops the reading at once, while
// absent tables are gathered and reported together at the end. A returned summary therefore has
// one value per seed in every metric and day.
SweepSummary SweepSummary::Read(const SweepPlan& plan, const std::vector<std::string>& from) {
    SweepSummary summary;
    summary.plan_ = plan;
    const auto days = static_cast<std::size_t>(plan.days);
    // The order fixes the index of a series as table set * number of strategies + strategy. The
    // lookup further down, Baseline and Text all compute with it.
    for (std::size_t t = 0; t < plan.tableSets.size(); ++t) {
        for (const Strategy& strategy : plan.strategies) {
            Series s;
            s.tables = t;
            s.strategy = strategy;
            // Metric first, then day; the innermost lists start empty and grow by one value per
            // run. Seeds are the innermost step of the plan's runs, so each list ends up in the
            // order of the plan's seeds.
            s.values.assign(kMetrics.size(), std::vector<std::vector<double>>(days));
            summary.series_.push_back(std::move(s));
        }
    }
    std::vector<std::string> missing;
    const std::vector<SweepPlan::Run> runs = plan.Runs();
    for (const SweepPlan::Run& run : runs) {
        std::string file = plan.RunTable(run);
        // With an error code the existence checks do not throw; a path that cannot be examined
        // counts as not there.
        std::error_code ec;
        // A run played on another machine may have come back in a copy of the runs' folder.
        const fs::path inSweep = fs::path(plan.RunTableIn("", run));
        // The sweep's own folder wins, then the other folders in the order given; the condition
        // ends the search once a file is found. Each folder may either contain runs/ or be that
        // folder itself, hence the second candidate without the leading "runs".
        for (std::size_t f = 0; f < from.size() && !fs::exists(file, ec); ++f) {
            for (const fs::path& there :
                 {fs::path(from[f]) / inSweep, fs::path(from[f]) / inSweep.lexically_relative("runs")}) {
                if (fs::exists(there, ec)) {
                    file = there.string();
                    break;
                }
            }
        }
        if (!fs::exists(file, ec)) {
            // Reports the place in the sweep's own folder, and goes on so that the final message
            // can count every absent run. The series left short by this are never returned,
            // because the method throws after the loop.
            missing.push_back(plan.RunTable(run));
            continue;
        }
        const SweepPlan::TableSet& set = plan.tableSets[run.tables];
        std::size_t strategy = 0;
        // Needs no end check because the run's strategy comes from this same plan.
        while (plan.strategies[strategy].kind() != run.strategy.kind()) {
            ++strategy;
        }
        Series& series = summary.series_[run.tables * plan.strategies.size() + strategy];

        const CSVTable table = CSVTable::ReadFile(file);
        // Has to precede the loop over the days, which indexes the rows by day without a further
        // check.
        if (table.rows().size() != days) {
            table.FailFile("the run has " + std::to_string(table.rows().size()) + " of the sweep's " +
                           std::to_string(days) + " days (it did not finish)");
        }
        // What every row of the table must say about itself. Checking build and table hash as well
        // as names keeps out a file that sits in the right place but was played with another
        // program or other balance tables.
        const struct {
            const char* column;
            std::string expected;
            std::string why;
        } label[] = {
            {"build", plan.build, "the sweep is FryShop " + plan.build + "'s"},
            {"content", set.content, "the sweep's tables \"" + set.name + "\" hash to " + set.content},
            {"tables", set.name, "the run belongs to the table set \"" + set.name + "\""},
            {"strategy", run.strategy.name(), "the run belongs to the strategy " + run.strategy.name()},
            {"seed", std::to_string(run.seed), "the run belongs to the seed " + std::to_string(run.seed)},
        };
        // Columns are found by name once per table, so their order in the file does not matter.
        std::array<std::size_t, kMetrics.size()> metric{};
        for (std::size_t m = 0; m < kMetrics.size(); ++m) {
            metric[m] = table.Column(kMetrics[m]);
        }
        const std::size_t dayColumn = table.Column("day");
        double questsDone = kNever;
        double sold = 0.0;
        for (std::size_t d = 0; d < days; ++d) {
            const CSVTable::Row& row = table.rows()[d];
            for (const auto& l : label) {
                const std::size_t c = table.Column(l.column);
                if (table.Text(row, c) != l.expected) {
                    table.Fail(row, c, "\"" + row.cells[c] + "\" does not fit the sweep: " + l.why);
                }
            }
            // Rows count from 0, days from 1. Together with the row count this proves that the
            // days are complete, in order and without duplicates, so a row's position can stand
            // for its day.
            if (table.Int(row, dayColumn) != static_cast<std::int32_t>(d + 1)) {
                table.Fail(row, dayColumn, "day " + std::to_string(d + 1) + " was expected here");
            }
            for (std::size_t m = 0; m < kMetrics.size(); ++m) {
                series.values[m][d].push_back(table.Double(row, metric[m]));
            }
            // Adds up the value just appended for this day, giving the total over the whole run
            // beside the daily figures.
            sold += series.values[kSold][d].back();
            // Only the first day that reaches the chain's length is kept, since the value is no
            // longer infinite afterwards. With a chain of 40 quests and an index that first shows
            // 40 on day 57, the result is 57; if it never gets there, the run stays at never.
            if (std::isinf(questsDone) &&
                series.values[kQuestIndex][d].back() >= static_cast<double>(set.quests)) {
                questsDone = static_cast<double>(d + 1);
            }
        }
        // One entry per run, in step with the metric lists, so these two can be paired by seed as
        // well.
        series.questsDone.push_back(questsDone);
        series.soldTotal.push_back(sold);
    }
    if (!missing.empty()) {
        throw std::runtime_error(std::to_string(missing.size()) + " of the sweep's " +
                                 std::to_string(runs.size()) + " runs have no table yet (" + missing.front() +
                                 (missing.size() > 1 ? " and more" : "") +
                                 "): play them before merging, or play the sweep again");
    }
    return summary;
}

std::string SweepSummary::SeriesLabel(const Series& s) const {
    return plan_.tableSets[s.tables].name + ", " + s.strategy.name();
}

// The same strategy under the first table set. Those series come first, so the strategy's position
// is already the index. A series of the first table set gets itself.
const SweepSummary::Series& SweepSummary::Baseline(const Series& s) const {
    std::size_t k = 0;
    while (plan_.strategies[k].kind() != s.strategy.kind()) {
        ++k;
    }
    return series_[k];
}

// An unknown name gives kMetrics.size(), one past the last index; callers must test for it before
// indexing.
std::size_t SweepSummary::MetricIndex(const std::string& name) {
    std::size_t m = 0;
    while (m < kMetrics.size() && name != kMetrics[m]) {
        ++m;
    }
    return m;
}

// Subtracts seed by seed, relying on both lists being in the plan's seed order. The day counts
// from 0.
SweepSummary::Paired SweepSummary::Against(const Series& s, std::size_t metric, std::size_t day) const {
    const std::vector<double>& base = Baseline(s).values[metric][day];
    const std::vector<double>& these = s.values[metric][day];
    Paired p;
    // A single zero in the baseline rules out percent for the whole day, as it would be divided
    // by. Falling back for all seeds together keeps one unit within the list, which the
    // percentiles taken from it need.
    p.percent =
        kShown[metric].amount && std::none_of(base.begin(), base.end(), [](double v) { return v == 0.0; });
    for (std::size_t i = 0; i < these.size() && i < base.size(); ++i) {
        const double d = these[i] - base[i];
        // Dividing by the absolute value keeps the sign of the change: from 200 to 150 is -25, and
        // from -100 to -50 is +50, a rise, although the baseline is negative.
        p.differences.push_back(p.percent ? d / std::fabs(base[i]) * 100.0 : d);
    }
    return p;
}

std::string SweepSummary::RunsTable() const {
    // A column for each cell name any table set changes, in the order they first come.
    std::vector<std::string> names;
    // Gathered over all table sets first, because every row needs the same columns even where its
    // own set leaves a cell unchanged.
    for (const SweepPlan::TableSet& set : plan_.tableSets) {
        for (const std::string& setting : set.settings) {
            const std::string name = SettingGrid::Split(setting).first;
            if (std::find(names.begin(), names.end(), name) == names.end()) {
                names.push_back(name);
            }
        }
    }
    std::vector<std::string> header = {"build", "tables", "content", "dir", "strategy", "seed"};
    header.insert(header.end(), names.begin(), names.end());
    header.emplace_back("days");
    for (const char* m : kMetrics) {
        header.emplace_back(m);
    }
    header.insert(header.end(), {"soldTotal", "everyQuestDoneDay"});
    std::string text = CsvWriter::Row(header);
    // Needs a plan of at least one day, which SweepPlan::Complete demands; with 0 the index would
    // wrap around.
    const std::size_t last = static_cast<std::size_t>(plan_.days) - 1;
    for (const Series& s : series_) {
        const SweepPlan::TableSet& set = plan_.tableSets[s.tables];
        // A column this table set does not change stays an empty cell, which says that the tables'
        // own value applied.
        std::vector<std::string> values(names.size());
        for (const std::string& setting : set.settings) {
            const auto [name, value] = SettingGrid::Split(setting);
            // The name is always found, as the columns were collected from these same settings.
            // Should a set name a cell twice, the later value is the one shown.
            values[static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin())] =
                value;
        }
        for (std::size_t i = 0; i < plan_.seeds.size(); ++i) {
            std::vector<std::string> cells = {plan_.build, set.name,          set.content,
                                              set.dir,     s.strategy.name(), std::to_string(plan_.seeds[i])};
            cells.insert(cells.end(), values.begin(), values.end());
            cells.push_back(std::to_string(plan_.days));
            // The metrics are those of the last day alone; only the sold total and the quest day
            // after them look at the whole run.
            for (std::size_t m = 0; m < kMetrics.size(); ++m) {
                cells.push_back(NumberText::ShortestFixed(s.values[m][last][i]));
            }
            cells.push_back(NumberText::ShortestFixed(s.soldTotal[i]));
            // A run that never finished the quests leaves the cell empty rather than writing
            // "never", so the column holds nothing but numbers.
            cells.push_back(std::isinf(s.questsDone[i]) ? std::string() : Day(s.questsDone[i]));
            text += CsvWriter::Row(cells);
        }
    }
    return text;
}

std::string SweepSummary::Table() const {
    std::vector<std::string> header = {"build", "tables", "content", "strategy", "day", "runs"};
    for (const char* m : kMetrics) {
        // The suffixes must keep the order low, median, high in which the cells are filled below.
        for (const char* p : {"_p10", "_p50", "_p90"}) {
            header.push_back(std::string(m) + p);
        }
    }
    std::string text = CsvWriter::Row(header);
    for (const Series& s : series_) {
        const SweepPlan::TableSet& set = plan_.tableSets[s.tables];
        // One row per day of each series, so the whole course of the sweep can be followed, not
        // just its end.
        for (std::size_t d = 0; d < static_cast<std::size_t>(plan_.days); ++d) {
            std::vector<std::string> cells = {plan_.build,           set.name,
                                              set.content,           s.strategy.name(),
                                              std::to_string(d + 1), std::to_string(s.values[0][d].size())};
            for (std::size_t m = 0; m < kMetrics.size(); ++m) {
                const BandPlot::Band b = Band(s.values[m][d]);
                for (const double v : {b.low, b.median, b.high}) {
                    cells.push_back(NumberText::ShortestFixed(v));
                }
            }
            text += CsvWriter::Row(cells);
        }
    }
    return text;
}

// Reports on the last day, one section per strategy: the bands of the leading metrics, the medians
// of the rest, the quest chain, then each further table set against the first.
std::string SweepSummary::Text() const {
    const std::size_t last = static_cast<std::size_t>(plan_.days) - 1;
    std::string t = "FryShop " + plan_.build + ": a sweep of " + SeedsText(plan_.seeds) + ", " +
                    Counted(static_cast<std::size_t>(plan_.days), "day", "days") + " each; " +
                    Counted(plan_.strategies.size(), "strategy", "strategies") + " x " +
                    Counted(plan_.tableSets.size(), "table set", "table sets") + " = " +
                    Counted(plan_.Runs().size(), "run", "runs") + "\n";
    // The length of "medians", the longer of the two headings that share the column with the table
    // sets' names.
    std::size_t nameWidth = 7;
    for (const SweepPlan::TableSet& set : plan_.tableSets) {
        nameWidth = std::max(nameWidth, set.name.size());
    }
    for (const SweepPlan::TableSet& set : plan_.tableSets) {
        t += "  " + Padded(set.name, nameWidth) + "tables " + set.content + "  " + set.dir + "\n";
    }
    for (std::size_t k = 0; k < plan_.strategies.size(); ++k) {
        const auto of = [&](std::size_t tables) -> const Series& {
            return series_[tables * plan_.strategies.size() + k];
        };
        const auto median = [&](const Series& s, std::size_t m) {
            return Percentile(s.values[m][last], 0.5);
        };
        t += "\n" + plan_.strategies[k].name() + " on day " + std::to_string(last + 1) +
             " (10th / 50th / 90th percentile over the seeds)\n";
        t += "  " + Padded("tables", nameWidth) + Padded("gold", 26) + Padded("like points", 26) +
             "sold pieces\n";
        for (std::size_t i = 0; i < plan_.tableSets.size(); ++i) {
            t += "  " + Padded(plan_.tableSets[i].name, nameWidth);
            for (const std::size_t m : {kGold, kLikePoint, kSold}) {
                const BandPlot::Band b = Band(of(i).values[m][last]);
                t += Padded(Amount(m, b.low) + " / " + Amount(m, b.median) + " / " + Amount(m, b.high), 26);
            }
            // Removes the padding of the last column. The position found is the last character
            // that is not a space, so everything after it goes.
            t.erase(t.find_last_not_of(' ') + 1);
            t += "\n";
        }
        t += "  " + Padded("medians", nameWidth);
        // Starts right after kSold, so gold, like points and sold pieces must stay at the front of
        // kMetrics; a metric put between them would show up in neither table or in both.
        for (std::size_t m = kSold + 1; m < kMetrics.size(); ++m) {
            t += Padded(kShown[m].name, 0);
        }
        t.erase(t.find_last_not_of(' ') + 1);
        t += "\n";
        for (std::size_t i = 0; i < plan_.tableSets.size(); ++i) {
            t += "  " + Padded(plan_.tableSets[i].name, nameWidth);
            for (std::size_t m = kSold + 1; m < kMetrics.size(); ++m) {
                // Padded to the length of the heading, which itself was written with no extra
                // width, so the two lines align as long as a value is no longer than its heading.
                t += Padded(Level(median(of(i), m)), std::string(kShown[m].name).size());
            }
            t.erase(t.find_last_not_of(' ') + 1);
            t += "\n";
        }
        std::string done;
        for (std::size_t i = 0; i < plan_.tableSets.size(); ++i) {
            const Series& s = of(i);
            const auto reached = std::count_if(s.questsDone.begin(), s.questsDone.end(),
                                               [](double d) { return !std::isinf(d); });
            // Taken over all runs, unfinished ones included. If 60 of 200 runs finish, the low end
            // is a day while the median and the high end read "never".
            const BandPlot::Band b = Band(s.questsDone);
            done += (i ? "; " : "") + plan_.tableSets[i].name + " in " + std::to_string(reached) + " of " +
                    std::to_string(s.questsDone.size()) + " runs";
            // Without a single finished run all three figures would be "never", so the count alone
            // is given.
            if (reached > 0) {
                done += ", on day " + Day(b.median) + " (" + Day(b.low) + " to " + Day(b.high) + ")";
            }
        }
        t += "  every quest done: " + done + "\n";
        // How each table set differs from the first, seed by seed: the same seed meets the
        // same customers until the tables part the runs, so the per-seed differences say
        // far more than the difference of the medians.
        for (std::size_t i = 1; i < plan_.tableSets.size(); ++i) {
            const Series& s = of(i);
            std::vector<std::string> changed;
            std::vector<std::string> same;
            for (std::size_t m = 0; m < kMetrics.size(); ++m) {
                const Paired p = Against(s, m, last);
                const std::size_t differ = Differing(p.differences);
                // Decided by the seeds themselves and not by the band, which can be 0 throughout
                // while a few seeds differ.
                if (differ == 0) {
                    same.emplace_back(kShown[m].name);
                    continue;
                }
                const BandPlot::Band b = Band(p.differences);
                const auto shown = [&](double v) {
                    const std::string text = p.percent ? NumberText::Fixed(v, 1) : Level(v);
                    // Only the plus has to be added; a negative number brings its own sign.
                    return (v > 0.0 ? "+" : "") + text + (p.percent ? " %" : "");
                };
                changed.push_back(std::string(kShown[m].name) + " " + shown(b.median) + " (" + shown(b.low) +
                                  " to " + shown(b.high) + Few(b, differ, p.differences.size()) + ")");
            }
            // The day every quest is done, over the seeds that reached it in both runs.
            std::vector<double> sooner;
            const Series& base = of(0);
            for (std::size_t r = 0; r < s.questsDone.size() && r < base.questsDone.size(); ++r) {
                // A seed unfinished in either run has no difference in days: infinity would swamp
                // the percentiles, and two of them would give NaN. The number of seeds that remain
                // is printed with the result. A negative value means the quests were done sooner
                // than in the first table set.
                if (!std::isinf(s.questsDone[r]) && !std::isinf(base.questsDone[r])) {
                    sooner.push_back(s.questsDone[r] - base.questsDone[r]);
                }
            }
            if (!sooner.empty()) {
                const BandPlot::Band b = Band(sooner);
                const std::size_t differ = Differing(sooner);
                if (differ == 0) {
                    same.emplace_back("the day every quest is done");
                } else {
                    const auto days = [](double v) { return (v > 0.0 ? "+" : "") + Level(v); };
                    changed.push_back("every quest done " + days(b.median) + " days (" + days(b.low) +
                                      " to " + days(b.high) + ", " + std::to_string(sooner.size()) +
                                      " seeds" + Few(b, differ, sooner.size()) + ")");
                }
            }
            std::string line = "  " + plan_.tableSets[i].name + " against " + plan_.tableSets[0].name + ": ";
            for (std::size_t c = 0; c < changed.size(); ++c) {
                line += (c ? ", " : "") + changed[c];
            }
            if (changed.empty()) {
                line += "no seed's run differs";
            }
            // Listed only beside something that changed; otherwise the line already says that
            // nothing differs.
            if (!same.empty() && !changed.empty()) {
                line += "; the same for every seed: ";
                for (std::size_t c = 0; c < same.size(); ++c) {
                    line += (c ? ", " : "") + same[c];
                }
            }
            t += line + "\n";
        }
        if (plan_.tableSets.size() > 1) {
            t += "  (differences against " + plan_.tableSets[0].name + " seed by seed on day " +
                 std::to_string(last + 1) +
                 ": the median, and from the 10th to the 90th percentile in brackets; amounts in percent)\n";
        }
    }
    return t;
}

// Gives each metric a panel of bands over the days and, with more than one table set, a second
// panel of differences against the first. Throws std::invalid_argument for a name that is not in
// kMetrics.
std::string SweepSummary::Plot(const std::vector<std::string>& metrics) const {
    std::vector<std::string> labels;
    for (const Series& s : series_) {
        labels.push_back(SeriesLabel(s));
    }
    const auto days = static_cast<std::size_t>(plan_.days);
    std::vector<BandPlot::Panel> panels;
    for (const std::string& name : metrics) {
        const std::size_t m = MetricIndex(name);
        if (m == kMetrics.size()) {
            throw std::invalid_argument("\"" + name + "\" is not a summarised figure");
        }
        BandPlot::Panel values{kShown[m].name, kShown[m].amount, "", {}};
        BandPlot::Panel against{
            std::string(kShown[m].name) + " against " + plan_.tableSets[0].name + ", seed by seed",
            false,
            "",
            {}};
        for (const Series& s : series_) {
            std::vector<BandPlot::Band> bands;
            std::vector<BandPlot::Band> differences;
            for (std::size_t d = 0; d < days; ++d) {
                bands.push_back(Band(s.values[m][d]));
                // The first table set is not compared with itself. Its empty list is still added
                // to the panel below, so that positions there keep matching the labels.
                if (s.tables != 0) {
                    const Paired p = Against(s, m, d);
                    differences.push_back(Band(p.differences));
                    if (p.percent) {
                        against.unit = " %";
                    }
                }
            }
            values.series.push_back(std::move(bands));
            against.series.push_back(std::move(differences));
        }
        panels.push_back(std::move(values));
        if (plan_.tableSets.size() > 1) {
            against.name += against.unit.empty() ? " (difference)" : " (difference in percent)";
            panels.push_back(std::move(against));
        }
    }
    std::string note = "FryShop " + plan_.build + "; tables";
    for (std::size_t i = 0; i < plan_.tableSets.size(); ++i) {
        note += (i ? ", " : " ") + plan_.tableSets[i].name + " " + plan_.tableSets[i].content;
    }
    return BandPlot::Render(
        "FryShop sweep: " + SeedsText(plan_.seeds) + ", " + std::to_string(plan_.days) + " days", labels,
        panels, note);
}

// Each text is built in full before its file is written, and the files are replaced one by one.
// The plot comes last, so an unknown name in `plotted` throws when the other three have already
// been written.
void SweepSummary::Write(const std::vector<std::string>& plotted) const {
    const fs::path dir = plan_.outDir;
    AtomicFileWriter::Write((dir / "summary.csv").string(), Table());
    AtomicFileWriter::Write((dir / "runs.csv").string(), RunsTable());
    AtomicFileWriter::Write((dir / "summary.txt").string(), Text());
    AtomicFileWriter::Write((dir / "bands.svg").string(), Plot(plotted));
}

}  // namespace fry
