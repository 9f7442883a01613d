#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace fry {

// A game table lacks a value the game needs, or holds one it cannot use. The message names
// the file, the line (1 is the header; 0 when the file as a whole is at fault) and the
// column (empty when the row as a whole is at fault).
class CSVTableError : public std::runtime_error {
  public:
    CSVTableError(const std::string& file, std::size_t line, const std::string& column,
                  const std::string& why)
        : std::runtime_error(Message(file, line, column, why)), file_(file), line_(line), column_(column) {}

    const std::string& file() const { return file_; }
    std::size_t line() const { return line_; }
    const std::string& column() const { return column_; }

  private:
    static std::string Message(const std::string& file, std::size_t line, const std::string& column,
                               const std::string& why) {
        std::string where = file;
        if (line > 0) {
            where += ", line " + std::to_string(line);
        }
        if (!column.empty()) {
            where += ", column \"" + column + "\"";
        }
        return where + ": " + why;
    }

    std::string file_;
    std::size_t line_;
    std::string column_;
};

}  // namespace fry
