/*
 * Checks how the reader turns CSV text into rows, each a map from header text to a whole number, a
 * float or a string. The tests go from typed cells over skipped lines, headers and line breaks to
 * the splitting itself, which is compared with the regular expressions that CSVReader also
 * publishes. The last test reads tables by name through the content folder in Resources, a setting
 * shared by the whole process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "core/CSVReader.h"
#include "core/CSVTableNotFoundError.h"
#include "engine/Resources.h"

namespace fry {
namespace {

using Row = CSVRow;

// The test's data folder: $FRYSHOP_TEST_DATA, else data/ beside this file (test discovery
// does not always pass every variable).
std::string TestData() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("FRYSHOP_TEST_DATA"); env != nullptr && *env != '\0') {
        return env;
    }
    return (std::filesystem::path(__FILE__).parent_path() / "data").string();
}

std::vector<CSVRow> Parse(const std::string& text) {
    return CSVReader::Parse(text);
}

TEST(CSVReader, EmptyOrHeaderOnlyGivesNoRows) {
    EXPECT_TRUE(Parse("").empty());
    EXPECT_TRUE(Parse("a,b").empty());
    EXPECT_TRUE(Parse("a,b\n").empty());  // the piece after the last break is skipped
}

TEST(CSVReader, ReadsTypedCells) {
    const auto rows = Parse("a,b\n1,2\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (Row{{"a", 1}, {"b", 2}}));

    // A whole number within 32 bits becomes an integer. 2147483648 is one too large and becomes a
    // float, while 1e999 is beyond a float as well and stays text. Commas inside a quoted number
    // are dropped, as are backslashes in a text.
    const std::pair<const char*, CSVValue> cells[] = {
        {"\"1,000\"", 1000.0f},
        {"3.5", 3.5f},
        {"007", 7},
        {"2147483648", 2147483648.0f},
        {"-2147483648", std::int32_t{-2147483647 - 1}},
        {"d100", std::string("d100")},
        {"\"\"\"x\"\"y\"\"\"", std::string("x\"\"y")},  // only the runs at the ends go
        {"C:\\path", std::string("C:path")},
        {"\"\"", std::string()},
        {" 12 ", 12},
        {"1e3", 1000.0f},
        {"1e999", std::string("1e999")},
    };
    for (const auto& [cell, value] : cells) {
        // The filled first cell keeps the line from being skipped, so that even the cell of two
        // quotes can be read back.
        const auto r = Parse(std::string("k,x\nrow,") + cell + "\n");
        ASSERT_EQ(r.size(), 1u) << cell;
        EXPECT_EQ(r[0].at("x"), value) << cell;
    }
}

TEST(CSVReader, SkipsLinesByTheirFirstCell) {
    // The test for an empty first cell looks at the raw text: ",5" and the blank line are skipped,
    // but a cell of two quotes is not empty yet and its line is kept, with an empty string as the
    // value.
    const auto rows = Parse("a,b\n,5\n\n\"\",6\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (Row{{"a", std::string()}, {"b", 6}}));
}

TEST(CSVReader, HeaderIsTakenRawAndWidthsDiffer) {
    const auto rows = Parse("a, a,a\n1,2,3,4\n5\n");
    ASSERT_EQ(rows.size(), 2u);
    // The later "a" overwrites the earlier; " a" is its own key; the fourth cell is dropped.
    EXPECT_EQ(rows[0], (Row{{"a", 3}, {" a", 2}}));
    // A short line yields just the keys it has cells for; the missing ones are not filled in.
    EXPECT_EQ(rows[1], (Row{{"a", 5}}));
    // Quotes and backslashes stay in header names, though they are taken out of cells.
    const auto quoted = Parse("\"q\",x\\y\n1,2\n");
    ASSERT_EQ(quoted.size(), 1u);
    EXPECT_EQ(quoted[0], (Row{{"\"q\"", 1}, {"x\\y", 2}}));
}

TEST(CSVReader, LineBreaks) {
    const auto expected = std::vector<Row>{{{"a", 1}}, {{"a", 2}}};
    EXPECT_EQ(Parse("a\r\n1\r\n2\r\n"), expected);
    EXPECT_EQ(Parse("a\n\r1\n\r2\n\r"), expected);  // LF CR is one break
    EXPECT_EQ(Parse("a\r1\r2"), expected);
    // The breaks are CR, CR LF, LF and LF, which leaves the pieces "a", "", "b", "" and "c".
    EXPECT_EQ(CSVReader::SplitLines("a\r\r\nb\n\nc").size(), 5u);  // two breaks make an empty line
}

TEST(CSVReader, ScannerSplitsLikeThePatterns) {
    const std::regex split{std::string(CSVReader::SPLIT_RE)};
    const std::regex lineSplit{std::string(CSVReader::LINE_SPLIT_RE)};
    const char* lines[] = {"",
                           "a",
                           "a,b",
                           ",",
                           "a,\"b,c\",d",
                           "\"a,b",
                           "a,b\"",
                           "\"\",\"\"",
                           "x,\"y\"\"z,\",w",
                           "\"1,000\",2",
                           "a\"b,c\"d,e",
                           ",,,",
                           "\",\",\""};
    for (const char* line : lines) {
        const std::string text(line);
        // The index -1 asks for the text between the matches, which makes the pattern a splitter.
        std::vector<std::string> byPattern(std::sregex_token_iterator(text.begin(), text.end(), split, -1),
                                           std::sregex_token_iterator());
        // The pattern's splitter drops a trailing empty piece and gives nothing for "";
        // the table dialect keeps every piece.
        std::vector<std::string> byScanner;
        for (auto cell : CSVReader::SplitCells(text)) {
            byScanner.emplace_back(cell);
        }
        std::size_t pieces = byScanner.size();
        // Drops empty pieces from the end just as long as the scanner has more than the pattern:
        // ",,," gives four against three, so one goes. Any other difference stays and fails the
        // comparison.
        while (pieces > 0 && byScanner[pieces - 1].empty() && byPattern.size() < pieces) {
            --pieces;
        }
        byScanner.resize(pieces);
        EXPECT_EQ(byScanner, byPattern) << line;
    }
    // Mixes all four kinds of break with two empty lines. It ends in a letter, so there is no
    // trailing empty piece to even out here.
    const std::string text = "a\r\nb\n\rc\nd\re\r\r\nf\n\ng";
    std::vector<std::string> byPattern(std::sregex_token_iterator(text.begin(), text.end(), lineSplit, -1),
                                       std::sregex_token_iterator());
    std::vector<std::string> byScanner;
    for (auto l : CSVReader::SplitLines(text)) {
        byScanner.emplace_back(l);
    }
    EXPECT_EQ(byScanner, byPattern);
}

TEST(CSVReader, ReadsNamedTablesAndNamesAMissingOne) {
    // Kept so that the last line can put it back; later tests in the same process would otherwise
    // look for their tables in the test data.
    const std::string saved = Resources::ContentDir();
    Resources::SetContentDir(TestData());
    const auto rows = CSVReader::Read("Rewards");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].at("Reward"), CSVValue(1500.0f));
    try {
        CSVReader::Read("NoSuchTable");
        // Without this a Read that returned normally would let the test pass.
        ADD_FAILURE() << "a missing table must be reported";
    } catch (const CSVTableNotFoundError& e) {
        EXPECT_EQ(e.table(), "NoSuchTable");
        EXPECT_NE(std::string(e.what()).find("NoSuchTable"), std::string::npos);
    }
    Resources::SetContentDir(saved);
}

}  // namespace
}  // namespace fry
