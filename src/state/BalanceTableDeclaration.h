#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "state/BalanceColumn.h"

namespace fry {

class BalanceTables;
class CSVTable;

// The declaration of one balance table (one row of BalanceTables::Declarations): its file, the
// column that keys its rows, its columns with their ranges, the rows it must hold by name,
// and the reader that fills BalanceTables from it once every cell has been checked against
// the declaration.
struct BalanceTableDeclaration {
    enum class Keys {
        // Each of `rows` exactly once, in any order.
        Named,
        // 0, 1, 2, ... in order, so that a row left out or moved shows.
        Numbered,
        // Whatever the file holds (the tax bands' 1, 2, ..., rest).
        Free,
    };
    // A row a Named table must hold, and the range of its cells in the columns whose range
    // is the row's.
    struct Row {
        std::string_view name;
        double least = 0.0;
        double most = 0.0;
    };
    using Reader = void (*)(const CSVTable&, BalanceTables&);

    // The file name without ".csv", which is also the table's name in "Table.Row.Column".
    std::string_view file;
    Reader read = nullptr;
    std::string_view key;
    Keys keys = Keys::Free;
    std::vector<BalanceColumn> columns;
    std::vector<Row> rows;
    std::size_t leastRows = 1;
    std::size_t mostRows = 1000;

    // The declared column of a header ("Class3" finds the family "Class#"); null when none.
    const BalanceColumn* Column(std::string_view header) const;
    // The declared row of that name; null when none.
    const Row* NamedRow(std::string_view name) const;
    // The file's name in a folder.
    std::string PathIn(const std::string& dir) const;
};

}  // namespace fry
