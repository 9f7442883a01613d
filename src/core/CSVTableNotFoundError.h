#pragma once

#include <stdexcept>
#include <string>

namespace fry {

// A table the game asked for is not among its resources.
class CSVTableNotFoundError : public std::runtime_error {
  public:
    explicit CSVTableNotFoundError(const std::string& table)
        : std::runtime_error("The game table \"" + table + "\" was not found (resource csvSheet/" + table +
                             ")"),
          table_(table) {}

    const std::string& table() const { return table_; }

  private:
    std::string table_;
};

}  // namespace fry
