/*
 * Loads the balance tables as raw cells, lets single cells be overwritten by name, and turns them
 * into checked BalanceTables. Read only parses the files; Set finds its cells through Find and
 * replaces their text; Tables then checks row count, keys and cells of each table before its
 * reader runs, and hashes the contents. Because the checks wait until Tables, an override is held
 * to the same rules as a value from the file. The loaded tables stand in the order of
 * BalanceTables::Declarations, and that shared index links a table to its declaration throughout.
 */
#include "state/BalanceSheets.h"

#include <optional>
#include <stdexcept>

#include "core/CSVTableError.h"
#include "core/NumberText.h"
#include "state/Sha256.h"

namespace fry {
namespace {

using Row = CSVTable::Row;
using Holds = BalanceColumn::Holds;
using Keys = BalanceTableDeclaration::Keys;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string Decimal(double value) {
    return NumberText::FormatGeneral(value, 15);
}

std::string Listed(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) {
        list += (list.empty() ? "" : ", ") + name;
    }
    return list;
}

// Both limits are included. The message gives one number when they are equal, \"5\" rather than
// \"5 to 5\".
void CheckRowCount(const CSVTable& t, const BalanceTableDeclaration& entry) {
    const std::size_t n = t.rows().size();
    if (n < entry.leastRows || n > entry.mostRows) {
        const std::string range =
            entry.leastRows == entry.mostRows
                ? std::to_string(entry.leastRows)
                : std::to_string(entry.leastRows) + " to " + std::to_string(entry.mostRows);
        t.FailFile("the table has " + std::to_string(n) + " rows; " + range + " are needed");
    }
}

// Checks the key column by the declared kind of keys. Keys that are neither Numbered nor Named
// pass with only the column's presence checked.
void CheckKeys(const CSVTable& t, const BalanceTableDeclaration& entry) {
    const std::size_t c = t.Column(entry.key);
    const auto& rows = t.rows();
    if (entry.keys == Keys::Numbered) {
        // Rows numbered 0, 1, 2, ... so that a row left out or moved shows.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Keys 0, 2, 1 fail at the second row, where 1 was expected.
            if (t.Int(rows[i], c) != static_cast<std::int32_t>(i)) {
                t.Fail(rows[i], c,
                       "rows are numbered from 0 in order: " + std::to_string(i) + " was expected here");
            }
        }
        return;
    }
    if (entry.keys != Keys::Named) {
        return;
    }
    // Each named row exactly once, in any order.
    std::vector<const Row*> found(entry.rows.size(), nullptr);
    for (const Row& row : rows) {
        const std::string& name = t.Text(row, c);
        std::size_t i = 0;
        // The search ends at the size of the declared rows when no name matches, which the next
        // test takes as unknown.
        while (i < entry.rows.size() && name != entry.rows[i].name) {
            ++i;
        }
        if (i == entry.rows.size()) {
            std::vector<std::string> known;
            for (const auto& r : entry.rows) {
                known.emplace_back(r.name);
            }
            t.Fail(row, c, Quoted(name) + " is not one of " + Listed(known));
        }
        // The slot keeps the earlier row itself, not just a flag, so the message can name its
        // line.
        if (found[i] != nullptr) {
            t.Fail(row, c, Quoted(name) + " is already given on line " + std::to_string(found[i]->line));
        }
        found[i] = &row;
    }
    // Unknown and repeated names have already failed, so a slot still empty here means a missing
    // row.
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (found[i] == nullptr) {
            t.FailFile("the table has no row " + Quoted(entry.rows[i].name) + " in the column " +
                       Quoted(entry.key));
        }
    }
}

// The positions of a declared column in the table: one, or a family's as far as it goes.
std::vector<std::size_t> Positions(const CSVTable& t, const BalanceColumn& column) {
    if (!column.IsFamily()) {
        return {t.Column(column.name)};
    }
    const std::string stem(column.FamilyStem());
    std::vector<std::size_t> positions;
    // The count found so far is also the next number to look for. With Class0, Class1 and Class3
    // the search stops at Class2 and returns two positions.
    while (t.HasColumn(stem + std::to_string(positions.size()))) {
        positions.push_back(t.Column(stem + std::to_string(positions.size())));
    }
    if (positions.empty()) {
        // Asking for the first throws the error that names it.
        t.Column(stem + "0");
    }
    return positions;
}

// Every cell of the declared columns: a number of the column's kind within its range.
void CheckCells(const CSVTable& t, const BalanceTableDeclaration& entry) {
    const auto& rows = t.rows();
    const std::size_t key = t.Column(entry.key);
    for (const BalanceColumn& column : entry.columns) {
        for (const std::size_t c : Positions(t, column)) {
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const Row& row = rows[i];
                // The cell is skipped unread, since reading an empty one as a number is not wanted
                // here.
                if (column.lastRowEmpty && i + 1 == rows.size()) {
                    continue;
                }
                double least = column.least;
                double most = column.most;
                if (column.rangeByRow) {
                    // The lookup is dereferenced without a test. Tables runs CheckKeys first,
                    // which has matched each key of a Named table to a declared row; keep that
                    // order.
                    const BalanceTableDeclaration::Row& named = *entry.NamedRow(t.Text(row, key));
                    least = named.least;
                    most = named.most;
                }
                // Whole and single precision numbers widen to double without loss, so one
                // comparison below serves all three kinds.
                double value = 0.0;
                switch (column.holds) {
                    case Holds::Whole:
                        value = t.Int(row, c);
                        break;
                    case Holds::Single:
                        value = t.Float(row, c);
                        break;
                    case Holds::Double:
                        value = t.Double(row, c);
                        break;
                    case Holds::Text:
                        t.Text(row, c);
                        // A text has no range: this goes on to the next row, past the comparison
                        // after the switch.
                        continue;
                }
                if (value < least || value > most) {
                    // The message quotes the cell as written, not the parsed number, so it can be
                    // found by searching the file.
                    t.Fail(row, c,
                           Quoted(row.cells[c]) + " lies outside " + Decimal(least) + " to " + Decimal(most));
                }
            }
        }
    }
}

// The declared columns of a table as they stand in its header, the key left out.
std::vector<std::size_t> DeclaredColumns(const CSVTable& t, const BalanceTableDeclaration& entry,
                                         bool numbersOnly) {
    std::vector<std::size_t> columns;
    for (std::size_t c = 0; c < t.header().size(); ++c) {
        // A header the declaration does not know gives null and is left out, so Find cannot
        // address such a column.
        const BalanceColumn* declared = entry.Column(t.header()[c]);
        if (declared != nullptr && !(numbersOnly && declared->holds == Holds::Text)) {
            columns.push_back(c);
        }
    }
    return columns;
}

}  // namespace

BalanceSheets BalanceSheets::Read(const std::string& dir) {
    BalanceSheets sheets;
    sheets.dir_ = dir;
    for (const BalanceTableDeclaration& entry : BalanceTables::Declarations()) {
        // Tables are appended in declaration order; Find and Tables index both lists with the same
        // number.
        sheets.tables_.push_back(CSVTable::ReadFile(entry.PathIn(dir)));
    }
    return sheets;
}

// Resolves a dotted name to cell positions. Three parts name one cell; two parts name a row's only
// number or, failing a row of that name, a whole column. A name that fits nothing throws
// std::invalid_argument listing what would fit.
std::vector<BalanceSheets::Cell> BalanceSheets::Find(std::string_view name) const {
    std::vector<std::string_view> parts;
    // Splits at each dot and ends after the piece with no dot behind it, so \"A.B\" gives two
    // parts and \"A.\" gives \"A\" and an empty one. A row or column whose own name holds a dot
    // cannot be reached.
    for (std::size_t from = 0;;) {
        const std::size_t dot = name.find('.', from);
        parts.push_back(
            name.substr(from, dot == std::string_view::npos ? std::string_view::npos : dot - from));
        if (dot == std::string_view::npos) {
            break;
        }
        from = dot + 1;
    }
    const auto& declarations = BalanceTables::Declarations();
    if (parts.size() < 2 || parts.size() > 3) {
        throw std::invalid_argument(Quoted(name) +
                                    " names no cells: write Table.Row, Table.Column or Table.Row.Column");
    }
    std::size_t ti = 0;
    while (ti < declarations.size() && declarations[ti].file != parts[0]) {
        ++ti;
    }
    if (ti == declarations.size()) {
        std::vector<std::string> known;
        for (const auto& entry : declarations) {
            known.emplace_back(entry.file);
        }
        throw std::invalid_argument(Quoted(name) + ": there is no table " + Quoted(parts[0]) +
                                    " (the tables are " + Listed(known) + ")");
    }
    const BalanceTableDeclaration& entry = declarations[ti];
    const CSVTable& t = tables_[ti];
    const std::size_t key = t.Column(entry.key);
    auto rowOf = [&](std::string_view rowName) -> std::optional<std::size_t> {
        for (std::size_t r = 0; r < t.rows().size(); ++r) {
            // Keys may not have been checked yet: rows without a key are passed over, and of two
            // rows with the same key the first is taken.
            if (!t.IsEmpty(t.rows()[r], key) && t.rows()[r].cells[key] == rowName) {
                return r;
            }
        }
        return std::nullopt;
    };
    auto columnOf = [&](std::string_view columnName) -> std::optional<std::size_t> {
        for (const std::size_t c : DeclaredColumns(t, entry, false)) {
            if (t.header()[c] == columnName) {
                return c;
            }
        }
        return std::nullopt;
    };
    // A lambda, so the lists of names are built only when an error needs them.
    auto known = [&] {
        std::vector<std::string> rows;
        for (const Row& row : t.rows()) {
            if (!t.IsEmpty(row, key)) {
                rows.push_back(row.cells[key]);
            }
        }
        std::vector<std::string> columns;
        for (const std::size_t c : DeclaredColumns(t, entry, false)) {
            columns.push_back(t.header()[c]);
        }
        return "the rows of " + std::string(entry.file) + " are " + Listed(rows) + "; its columns are " +
               Listed(columns);
    };
    const auto row = rowOf(parts[1]);
    if (parts.size() == 3) {
        const auto column = columnOf(parts[2]);
        if (!row || !column) {
            throw std::invalid_argument(Quoted(name) + ": there is no " +
                                        (row ? "column " + Quoted(parts[2]) : "row " + Quoted(parts[1])) +
                                        " (" + known() + ")");
        }
        return {{ti, *row, *column}};
    }
    // The row is tried before the column, so a name that is both means the row.
    if (row) {
        const std::vector<std::size_t> numbers = DeclaredColumns(t, entry, true);
        // A row alone is enough only if it has a single number column; otherwise the message lists
        // the full names to choose from.
        if (numbers.size() != 1) {
            std::vector<std::string> columns;
            for (const std::size_t c : numbers) {
                columns.push_back(std::string(name) + "." + t.header()[c]);
            }
            throw std::invalid_argument(Quoted(name) + " holds several numbers: name one (" +
                                        Listed(columns) + ")");
        }
        return {{ti, *row, numbers.front()}};
    }
    if (const auto column = columnOf(parts[1])) {
        const BalanceColumn& declared = *entry.Column(t.header()[*column]);
        std::vector<Cell> cells;
        for (std::size_t r = 0; r < t.rows().size(); ++r) {
            // A last cell that must stay empty is left out, so Set does not fill it: with three
            // rows only the first two are returned.
            if (!(declared.lastRowEmpty && r + 1 == t.rows().size())) {
                cells.push_back({ti, r, *column});
            }
        }
        return cells;
    }
    throw std::invalid_argument(Quoted(name) + ": there is no row or column " + Quoted(parts[1]) + " (" +
                                known() + ")");
}

// Writes the same text into each cell the name covers, a whole column included. Find throws before
// anything is written, so an unknown name changes nothing. The text itself is not checked until
// Tables.
void BalanceSheets::Set(std::string_view name, const std::string& text) {
    for (const Cell& cell : Find(name)) {
        tables_[cell.table].SetCell(cell.row, cell.column, text);
    }
}

// Builds a fresh result on each call and leaves the sheets as they are, so Set and Tables can
// alternate. The first failed check throws, and no partly filled tables are returned.
BalanceTables BalanceSheets::Tables() const {
    const auto& declarations = BalanceTables::Declarations();
    BalanceTables b;
    b.dir = dir_;
    std::string hashed;
    for (std::size_t i = 0; i < declarations.size(); ++i) {
        const CSVTable& table = tables_[i];
        CheckRowCount(table, declarations[i]);
        CheckKeys(table, declarations[i]);
        CheckCells(table, declarations[i]);
        // The reader runs after the three checks, so it can rely on the declared rows, keys and
        // ranges.
        declarations[i].read(table, b);
        hashed += std::string(declarations[i].file) + "\n";
        for (const auto& cell : table.header()) {
            // The separator after each cell keeps the borders in the hash: \"ab\", \"c\" and
            // \"a\", \"bc\" would otherwise give the same text.
            hashed += cell + '\x1f';
        }
        hashed += '\n';
        for (const auto& row : table.rows()) {
            for (const auto& cell : row.cells) {
                hashed += cell + '\x1f';
            }
            hashed += '\n';
        }
    }
    // The hash covers file names, headers and cells as Set left them, undeclared columns included,
    // but not the folder. Equal tables in two folders therefore share a hash, while an override
    // that changes a cell's text changes what is hashed.
    b.contentHash = Sha256::Hex(Sha256::Of(hashed), 8);
    return b;
}

}  // namespace fry
