/*
 * Turns table text into typed rows in stages: Read loads the resource, Parse splits it into lines
 * and cells, and ReadCell converts a cell's text to a value. The split functions return views into
 * the caller's text, so that text must outlive them; the rows Parse returns own their strings.
 */
#include "core/CSVReader.h"

#include <limits>

#include "core/CSVTableNotFoundError.h"
#include "core/NumberText.h"
#include "engine/Resources.h"

namespace fry {

std::vector<CSVRow> CSVReader::Read(const std::string& file) {
    const auto text = Resources::LoadText("csvSheet/" + file);
    if (!text) {
        throw CSVTableNotFoundError(file);
    }
    return Parse(*text);
}

std::vector<std::string_view> CSVReader::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(text.substr(start, i - start));
            // Two equal characters are two breaks, so "\n\n" yields an empty line between them,
            // while "\r\n" is consumed as one.
            const bool pair =
                i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c;
            i += pair ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    // The remainder is added even when empty, so the result has at least one line, and text ending
    // in a break gets an empty last line.
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> CSVReader::SplitCells(std::string_view line) {
    // Walk from the end, counting the quotes seen so far: a comma with an even count after
    // it is a separator.
    std::vector<std::size_t> separators;
    // For a,"1,000",b the commas have, from the right, 0, 1 and 2 quotes after them: the middle
    // one stays in its cell and three cells result.
    std::size_t quotesAfter = 0;
    for (std::size_t i = line.size(); i-- > 0;) {
        if (line[i] == '"') {
            ++quotesAfter;
        } else if (line[i] == ',' && quotesAfter % 2 == 0) {
            separators.push_back(i);
        }
    }
    std::vector<std::string_view> cells;
    cells.reserve(separators.size() + 1);
    std::size_t start = 0;
    // The positions were collected right to left, so reverse iteration restores the line's order.
    for (auto it = separators.rbegin(); it != separators.rend(); ++it) {
        cells.push_back(line.substr(start, *it - start));
        start = *it + 1;
    }
    cells.push_back(line.substr(start));
    return cells;
}

std::string CSVReader::CellText(std::string_view cell) {
    while (!cell.empty() && cell.front() == TRIM_CHARS[0]) {
        cell.remove_prefix(1);
    }
    while (!cell.empty() && cell.back() == TRIM_CHARS[0]) {
        cell.remove_suffix(1);
    }
    std::string text;
    text.reserve(cell.size());
    for (char c : cell) {
        if (c != '\\') {
            text.push_back(c);
        }
    }
    return text;
}

CSVValue CSVReader::ReadCell(std::string_view cell) {
    std::string text = CellText(cell);
    // The integer attempt comes first so that "12" stays whole; a number outside 32 bits falls
    // through to the float attempt.
    if (const auto i = NumberText::ParseInteger(text, std::numeric_limits<std::int32_t>::min(),
                                                std::numeric_limits<std::int32_t>::max())) {
        return static_cast<std::int32_t>(*i);
    }
    if (const auto f = NumberText::ParseFloat(
            text, {.thousands = NumberText::Thousands::Anywhere, .allowSymbols = false})) {
        return *f;
    }
    return text;
}

std::vector<CSVRow> CSVReader::Parse(std::string_view text) {
    const auto lines = SplitLines(text);
    std::vector<CSVRow> rows;
    if (lines.size() <= 1) {
        return rows;
    }
    const auto header = SplitCells(lines[0]);
    for (std::size_t l = 1; l < lines.size(); ++l) {
        const auto cells = SplitCells(lines[l]);
        // This tests the raw cell, before quote trimming, so a line starting with "" is kept.
        if (cells.empty() || cells[0].empty()) {
            continue;
        }
        CSVRow row;
        // Cells past the header are dropped, and a short line leaves its missing columns out of
        // the row. With a repeated header name, the later cell wins.
        for (std::size_t j = 0; j < header.size() && j < cells.size(); ++j) {
            row[std::string(header[j])] = ReadCell(cells[j]);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace fry
