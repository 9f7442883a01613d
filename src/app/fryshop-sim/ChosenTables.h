#pragma once

#include <string>

namespace fry {

// The run's tables chosen for as long as it lasts.
class ChosenTables {
  public:
    // An empty folder keeps the tables in use.
    explicit ChosenTables(const std::string& dir);
    ~ChosenTables();
    ChosenTables(const ChosenTables&) = delete;
    ChosenTables& operator=(const ChosenTables&) = delete;

  private:
    bool chosen_;
    std::string previous_;
};

}  // namespace fry
