/*
 * Puts the run's label and the day number in front of the day's own cells. The six leading entries
 * must keep the same order in both methods; the rest follows DayReport, so its new columns need no
 * change here.
 */
#include "RunTable.h"

namespace fry {

std::vector<std::string> RunTable::Columns() {
    std::vector<std::string> columns = {"build", "content", "tables", "strategy", "seed", "day"};
    for (std::string& c : DayReport::Columns()) {
        columns.push_back(std::move(c));
    }
    return columns;
}

std::vector<std::string> RunTable::Cells(const RunLabel& label, int day, const DayReport& report) {
    std::vector<std::string> cells = {
        label.build,        label.content, label.tables, label.strategy, std::to_string(label.seed),
        std::to_string(day)};
    for (std::string& c : report.Cells()) {
        cells.push_back(std::move(c));
    }
    return cells;
}

}  // namespace fry
