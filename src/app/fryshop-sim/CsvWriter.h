#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace fry {

// Writes a comma-separated table, one row per call, quoting a cell only when it holds a
// comma, a quote or a line break. Rows are flushed as they come, so a long run that is
// stopped keeps the days it had.
class CsvWriter {
  public:
    // Throws std::runtime_error when the file cannot be opened for writing. `append` adds
    // the rows after those the file holds.
    explicit CsvWriter(const std::string& path, bool append = false);

    // Throws std::runtime_error when the row cannot be written.
    void WriteRow(const std::vector<std::string>& cells);

    static std::string Row(const std::vector<std::string>& cells);

  private:
    std::string path_;
    std::ofstream out_;
};

}  // namespace fry
