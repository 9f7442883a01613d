#include <gtest/gtest.h>

#include <string>

#include "core/CSVTable.h"
#include "core/CSVTableError.h"

namespace fry {
namespace {

// Runs `read` and returns the error it throws ("" when it throws none).
template <class F>
std::string ErrorOf(F read) {
    try {
        read();
    } catch (const CSVTableError& e) {
        return e.what();
    }
    return "";
}

TEST(CSVTable, KeepsCellTextsAndTheLinesTheyCameFrom) {
    // A skipped line (first cell empty) and CR LF breaks still count as lines of the file.
    const CSVTable t = CSVTable::Parse(
        "t.csv", "Name,Value,Note\r\nA,\"1,500\",x\\y\r\n,9,skipped\r\n\r\nB,-2.5\r\nC,1e3,\"\"\n");
    ASSERT_EQ(t.rows().size(), 3u);
    EXPECT_EQ(t.rows()[0].line, 2u);
    EXPECT_EQ(t.rows()[1].line, 5u);
    EXPECT_EQ(t.rows()[2].line, 6u);
    const std::size_t value = t.Column("Value");
    const std::size_t note = t.Column("Note");
    EXPECT_EQ(t.Double(t.rows()[0], value), 1500.0);
    EXPECT_EQ(t.Text(t.rows()[0], note), "xy");
    EXPECT_EQ(t.Float(t.rows()[1], value), -2.5f);
    EXPECT_TRUE(t.IsEmpty(t.rows()[1], note));  // no cell at all
    EXPECT_TRUE(t.IsEmpty(t.rows()[2], note));  // a cell of two quotes
    EXPECT_EQ(t.Double(t.rows()[2], value), 1000.0);
    // A double cell reads as the nearest double, not through a float.
    const CSVTable d = CSVTable::Parse("d.csv", "V\n0.06\n");
    EXPECT_EQ(d.Double(d.rows()[0], 0), 0.06);
    // A spreadsheet's byte order mark is not part of the first column's name.
    EXPECT_EQ(CSVTable::Parse("bom.csv", "\xEF\xBB\xBFName,Value\nA,1\n").Column("Name"), 0u);
}

TEST(CSVTable, NamesTheFileLineAndColumnOfWhatItCannotRead) {
    const CSVTable t = CSVTable::Parse("prices.csv", "Name,Value\nA,ten\nB,\nC,2.5\nD,99999999999\n");
    const std::size_t v = t.Column("Value");
    const struct {
        std::string error;
        std::string expected;
    } cases[] = {
        {ErrorOf([&] { t.Double(t.rows()[0], v); }),
         "prices.csv, line 2, column \"Value\": \"ten\" is not a number"},
        {ErrorOf([&] { t.Int(t.rows()[1], v); }), "prices.csv, line 3, column \"Value\": the cell is empty"},
        {ErrorOf([&] { t.Int(t.rows()[2], v); }),
         "prices.csv, line 4, column \"Value\": \"2.5\" is not a whole number within 32 bits"},
        {ErrorOf([&] { t.Int(t.rows()[3], v); }),
         "prices.csv, line 5, column \"Value\": \"99999999999\" is not a whole number within 32 bits"},
        {ErrorOf([&] { t.Float(t.rows()[3], v); }), ""},
        {ErrorOf([&] { t.Column("Price"); }),
         "prices.csv, line 1, column \"Price\": the header has no such column"},
        {ErrorOf([] { CSVTable::Parse("empty.csv", ""); }), "empty.csv: the table has no header line"},
        {ErrorOf([] { CSVTable::ReadFile("/no/such/folder/t.csv"); }),
         "/no/such/folder/t.csv: there is no such table file"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.error, c.expected);
    }
    // Numbers that are not finite are not numbers.
    const CSVTable odd = CSVTable::Parse("odd.csv", "V\nNaN\nInfinity\n1e999\n");
    for (const auto& row : odd.rows()) {
        EXPECT_NE(ErrorOf([&] { odd.Double(row, 0); }), "") << row.cells[0];
    }
}

}  // namespace
}  // namespace fry
