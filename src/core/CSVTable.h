#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fry {

// A game table read in the table dialect of CSVReader, keeping each cell as its text (after
// the quote trimming and backslash removal) and each row's line in the file, so that a
// value the game cannot use is reported by file, line and column instead of being read as
// a default. Rows are the lines the reader keeps: a line whose first cell is empty is
// skipped. The typed reads throw CSVTableError.
class CSVTable {
  public:
    struct Row {
        // 1-based line of the file (the header is line 1).
        std::size_t line = 0;
        // In header order; a line with fewer cells than the header has fewer here.
        std::vector<std::string> cells;
    };

    // The table in the file at `path`. Throws CSVTableError when it cannot be read.
    static CSVTable ReadFile(const std::string& path);
    // The table in `text`; `file` names it in messages.
    static CSVTable Parse(std::string file, std::string_view text);

    const std::string& file() const { return file_; }
    const std::vector<std::string>& header() const { return header_; }
    const std::vector<Row>& rows() const { return rows_; }

    bool HasColumn(std::string_view name) const;
    // The position of a header cell. Throws when the header has no such column.
    std::size_t Column(std::string_view name) const;

    // Whether the row has no text in that column (or no cell at all).
    bool IsEmpty(const Row& row, std::size_t column) const;
    // The cell's text; throws when it is empty.
    const std::string& Text(const Row& row, std::size_t column) const;
    // A number with an optional "." fraction and exponent, within the type's range. A ","
    // may stand only between groups of exactly three digits before the point (1,000,000):
    // "4,5", "4,,5" and "1,00" are no numbers. Throws for anything else, including an empty
    // cell.
    double Double(const Row& row, std::size_t column) const;
    float Float(const Row& row, std::size_t column) const;
    // Decimal digits with an optional sign (and thousands as above), within 32 bits.
    std::int32_t Int(const Row& row, std::size_t column) const;

    // Puts `text` in a cell of the row at `row` (an index of rows()), as if the file held it:
    // a table changed in memory for a question about the balance. A row shorter than the
    // header grows to the column. Throws std::out_of_range for a row or column not there.
    void SetCell(std::size_t row, std::size_t column, std::string text);

    // Throws CSVTableError for that row and column (`column` past the header: the whole row).
    [[noreturn]] void Fail(const Row& row, std::size_t column, const std::string& why) const;
    // Throws CSVTableError for the file as a whole.
    [[noreturn]] void FailFile(const std::string& why) const;

  private:
    std::string file_;
    std::vector<std::string> header_;
    std::vector<Row> rows_;
};

}  // namespace fry
