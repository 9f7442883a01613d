#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/CSVValue.h"

namespace fry {

// Reads the game's tables (text resources under csvSheet/) into rows keyed by the header's
// cells. The dialect is the one every shipped table is written in, which differs from
// common CSV:
// - lines end at CR LF, LF CR, LF or CR (tried in that order, so CR LF and LF CR are one
//   break each);
// - a comma separates cells exactly when the rest of the line after it holds an even
//   number of double quotes (so commas between a pair of quotes stay in the cell);
// - header cells are taken raw; a line whose first cell is empty is skipped;
// - each cell loses every leading and trailing double quote and every backslash, and
//   becomes a whole number if it reads as one, else a number if it reads as one (with
//   "," as a thousands separator), else the text. Quotes are never unescaped.
class CSVReader {
  public:
    // The separator and line break rules written as the patterns the table tools use; the
    // reader's scanner gives the same splits.
    static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
    static constexpr std::string_view LINE_SPLIT_RE = R"(\r\n|\n\r|\n|\r)";
    static constexpr char TRIM_CHARS[] = {'"'};

    // The rows of csvSheet/<file>. Throws CSVTableNotFoundError when there is no such table.
    static std::vector<CSVRow> Read(const std::string& file);
    // The rows of a table's text.
    static std::vector<CSVRow> Parse(std::string_view text);

    static std::vector<std::string_view> SplitLines(std::string_view text);
    static std::vector<std::string_view> SplitCells(std::string_view line);
    // The text of one cell: every leading and trailing double quote and every backslash removed.
    static std::string CellText(std::string_view cell);
    // The value of one cell, after quote trimming and backslash removal.
    static CSVValue ReadCell(std::string_view cell);
};

}  // namespace fry
