/*
 * Loads a table as text and converts a cell only when a typed read asks for it. ReadFile passes
 * the file's content to Parse, which borrows CSVReader's splitting and trimming. Double, Float and
 * Int fetch their cell through Text, which refuses empty ones, and report bad values through Fail,
 * which adds the file, line and column name. Callers get an index from Column and pass it with a
 * row from rows(); the row must belong to this table, since the index and the error message both
 * rely on its header.
 */
#include "core/CSVTable.h"

#include <limits>
#include <stdexcept>

#include "core/CSVReader.h"
#include "core/CSVTableError.h"
#include "core/NumberText.h"
#include "engine/WholeFile.h"

namespace fry {

namespace {
// Stricter than CSVReader::ReadCell, which takes commas anywhere: a misplaced comma is an error
// here.
constexpr NumberText::FloatSyntax kSyntax{.thousands = NumberText::Thousands::InGroups,
                                          .allowSymbols = false};

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Why a cell is no number: a comma out of place is told apart, since it is most often a
// spreadsheet's decimal comma ("4,5") that would otherwise be read as something else.
std::string NotANumber(const std::string& text, const char* what) {
    // No result from WithoutThousands means a misplaced comma, so "4,5" gets the long hint and
    // "abc" the short message.
    if (!NumberText::WithoutThousands(text)) {
        return Quoted(text) + " is not " + what +
               ": a comma may only separate groups of three digits, as in 1,000,000 (write a decimal with "
               "a point: 4.5)";
    }
    return Quoted(text) + " is not " + what;
}
}  // namespace

CSVTable CSVTable::ReadFile(const std::string& path) {
    std::string text;
    try {
        text = WholeFile::Read(path);
    } catch (const WholeFile::Error& e) {
        throw CSVTableError(path, 0, "", e.missing() ? "there is no such table file" : e.what());
    }
    return Parse(path, text);
}

CSVTable CSVTable::Parse(std::string file, std::string_view text) {
    CSVTable table;
    table.file_ = std::move(file);
    // Spreadsheets often save their text with a byte order mark, which is not part of the
    // first column's name.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // This has to happen before splitting, or the mark would stay in the first header cell and
    // Column would not find that name. On text shorter than the mark, substr just returns what
    // there is.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    const auto lines = CSVReader::SplitLines(text);
    // SplitLines returns at least one line even for empty text, so the second test is the one that
    // catches an empty file.
    if (lines.empty() || lines[0].empty()) {
        table.FailFile("the table has no header line");
    }
    // The cells are views into the text, which ReadFile drops on return, so the header keeps
    // copies.
    for (const auto cell : CSVReader::SplitCells(lines[0])) {
        table.header_.emplace_back(cell);
    }
    for (std::size_t l = 1; l < lines.size(); ++l) {
        const auto cells = CSVReader::SplitCells(lines[l]);
        if (cells.empty() || cells[0].empty()) {
            continue;
        }
        Row row;
        row.line = l + 1;
        for (std::size_t j = 0; j < cells.size() && j < table.header_.size(); ++j) {
            row.cells.push_back(CSVReader::CellText(cells[j]));
        }
        table.rows_.push_back(std::move(row));
    }
    return table;
}

bool CSVTable::HasColumn(std::string_view name) const {
    for (const auto& h : header_) {
        if (h == name) {
            return true;
        }
    }
    return false;
}

std::size_t CSVTable::Column(std::string_view name) const {
    for (std::size_t j = 0; j < header_.size(); ++j) {
        if (header_[j] == name) {
            return j;
        }
    }
    throw CSVTableError(file_, 1, std::string(name), "the header has no such column");
}

bool CSVTable::IsEmpty(const Row& row, std::size_t column) const {
    return column >= row.cells.size() || row.cells[column].empty();
}

const std::string& CSVTable::Text(const Row& row, std::size_t column) const {
    // Fail does not return, so the index below is in range.
    if (IsEmpty(row, column)) {
        Fail(row, column, "the cell is empty");
    }
    return row.cells[column];
}

double CSVTable::Double(const Row& row, std::size_t column) const {
    const std::string& text = Text(row, column);
    const auto value = NumberText::ParseDouble(text, kSyntax);
    if (!value) {
        Fail(row, column, NotANumber(text, "a number"));
    }
    return *value;
}

float CSVTable::Float(const Row& row, std::size_t column) const {
    const std::string& text = Text(row, column);
    const auto value = NumberText::ParseFloat(text, kSyntax);
    if (!value) {
        Fail(row, column, NotANumber(text, "a number"));
    }
    return *value;
}

std::int32_t CSVTable::Int(const Row& row, std::size_t column) const {
    const std::string& text = Text(row, column);
    // The commas are checked and removed first: "1,000" becomes "1000" and parses as 1000, while
    // "4,5" gives no digits and ends in the error below.
    const auto digits = NumberText::WithoutThousands(text);
    const auto value = digits ? NumberText::ParseInteger(*digits, std::numeric_limits<std::int32_t>::min(),
                                                         std::numeric_limits<std::int32_t>::max())
                              : std::nullopt;
    if (!value) {
        Fail(row, column, NotANumber(text, "a whole number within 32 bits"));
    }
    return static_cast<std::int32_t>(*value);
}

void CSVTable::SetCell(std::size_t row, std::size_t column, std::string text) {
    // Both range checks come before any change, so a refused call leaves the table as it was.
    Row& r = rows_.at(row);
    if (column >= header_.size()) {
        throw std::out_of_range("the table " + file_ + " has no column " + std::to_string(column));
    }
    // Cells added in between are empty strings, which IsEmpty treats like missing ones: setting
    // column 4 of a two-cell row leaves columns 2 and 3 empty.
    if (r.cells.size() <= column) {
        r.cells.resize(column + 1);
    }
    // The text is stored as given, without the trimming Parse applies.
    r.cells[column] = std::move(text);
}

void CSVTable::Fail(const Row& row, std::size_t column, const std::string& why) const {
    // An index past the header has no name to look up; the empty string makes the message leave
    // the column out.
    throw CSVTableError(file_, row.line, column < header_.size() ? header_[column] : std::string(), why);
}

void CSVTable::FailFile(const std::string& why) const {
    throw CSVTableError(file_, 0, "", why);
}

}  // namespace fry
