#pragma once

#include <string>
#include <vector>

#include "state/BalanceTables.h"

namespace fry {

// The run's tables chosen for as long as it lasts: a folder's (an empty folder keeps the
// tables in use) with settings put in, in memory ("Economy.ResearchPriceBase=8000").
class ChosenTables {
  public:
    // Throws CSVTableError for a table that cannot be read or a setting that leaves a cell
    // it cannot hold, std::invalid_argument for a setting that names no cells.
    explicit ChosenTables(const std::string& dir, const std::vector<std::string>& settings = {});
    ~ChosenTables();
    ChosenTables(const ChosenTables&) = delete;
    ChosenTables& operator=(const ChosenTables&) = delete;

    // The base tables with the settings put in. Throws like the constructor.
    static BalanceTables Derive(const std::string& dir, const std::vector<std::string>& settings);

  private:
    bool chosen_;
    bool overridden_;
    std::string previous_;
};

}  // namespace fry
