#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/CSVTable.h"
#include "state/BalanceTables.h"

namespace fry {

// The cells of every balance table as read from a folder, which a question about the balance
// may change in memory before they are read as BalanceTables: "what if research cost less"
// is the shipped sheets with Economy.ResearchPriceBase set, no folder copied. A changed cell
// is checked like a cell of the file (its range, its number's form), and the content hash
// follows the cells, so a changed set has a hash of its own.
class BalanceSheets {
  public:
    // Every table of BalanceTables::Declarations in the folder. Throws CSVTableError for a table
    // that is missing or cannot be read as a table.
    static BalanceSheets Read(const std::string& dir);

    // One cell: the table (an index of BalanceTables::Declarations and of tables()), the row (an
    // index of that table's rows) and the column (an index of its header).
    struct Cell {
        std::size_t table = 0;
        std::size_t row = 0;
        std::size_t column = 0;
        bool operator==(const Cell&) const = default;
    };
    // The cells a name stands for, rows named by the text of their key cell:
    // - "Table.Row.Column": that cell (Buffs.Frying.Crystals, ExchangeOffers.1.Multiplier);
    // - "Table.Row": the row's one number (Economy.RecipePriceScale); a row of several
    //   numbers needs the column named;
    // - "Table.Column": that column's cell in every row that holds one (TaxBands.Rate;
    //   BuildingLevels.UpgradePrice leaves out the top level, which has none).
    // Throws std::invalid_argument saying what is not there and what is.
    std::vector<Cell> Find(std::string_view name) const;
    // Puts `text` in every cell `name` stands for (Find's names and errors).
    void Set(std::string_view name, const std::string& text);

    // The tables, each checked against its declaration and read. Throws CSVTableError
    // naming the file, the line and the column of the first fault.
    BalanceTables Tables() const;

    const std::string& dir() const { return dir_; }
    // In the order of BalanceTables::Declarations.
    const std::vector<CSVTable>& tables() const { return tables_; }

  private:
    std::string dir_;
    std::vector<CSVTable> tables_;
};

}  // namespace fry
