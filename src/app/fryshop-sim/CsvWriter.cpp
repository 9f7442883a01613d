/*
 * Formats rows of cells as CSV text and writes them to a file that stays open as long as the
 * object. A failed open or write throws.
 */
#include "CsvWriter.h"

#include <stdexcept>

namespace fry {

CsvWriter::CsvWriter(const std::string& path, bool append)
    : path_(path), out_(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc)) {
    if (!out_) {
        throw std::runtime_error("cannot write the table " + path);
    }
}

std::string CsvWriter::Row(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            line += ',';
        }
        const std::string& cell = cells[i];
        // A cell without special characters goes in unchanged.
        if (cell.find_first_of(",\"\r\n") == std::string::npos) {
            line += cell;
            continue;
        }
        line += '"';
        // Inside quotes a quote is doubled: say "hi" becomes "say ""hi""".
        for (const char c : cell) {
            if (c == '"') {
                line += '"';
            }
            line += c;
        }
        line += '"';
    }
    line += '\n';
    return line;
}

void CsvWriter::WriteRow(const std::vector<std::string>& cells) {
    out_ << Row(cells);
    // Flushing first lets the check below see errors of the actual write.
    out_.flush();
    if (!out_) {
        throw std::runtime_error("cannot write to the table " + path_);
    }
}

}  // namespace fry
