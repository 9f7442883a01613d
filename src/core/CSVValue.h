#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace fry {

// One cell of a game table: a whole number, a single-precision number or a text.
using CSVValue = std::variant<std::int32_t, float, std::string>;
// One row of a table, by column name.
using CSVRow = std::map<std::string, CSVValue>;

}  // namespace fry
