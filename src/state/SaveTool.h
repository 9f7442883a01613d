#pragma once

#include <cstddef>
#include <iostream>
#include <string>

namespace fry {

// The commands of the fryshop-save tool, for players and maintainers: look into a save
// file, make one from JSON, check one, and convert to and from the cloud text. Each
// command writes its result to `out`, its complaints to `err`, and returns the process
// exit code (0 done, 1 bad input, 2 the output could not be written). A file named "-" is
// read from `in` (standard input): only regular files are opened by name, so a pipe is given
// that way.
class SaveTool {
  public:
    SaveTool(std::string password, std::ostream& out, std::ostream& err, std::istream& in = std::cin);

    // Prints the JSON text stored in a save file, exactly as stored.
    int Decode(const std::string& savePath);
    // Seals the JSON object in a file as a save file (pure-ASCII JSON, as the game writes).
    int Encode(const std::string& jsonPath, const std::string& savePath);
    // Says whether a save file loads as a record, and why not.
    int Check(const std::string& savePath);
    // Prints the cloud text of the record in a save file, or writes it to textPath.
    int Pack(const std::string& savePath, const std::string& textPath);
    // Reads a cloud text; prints the record as JSON, or seals it into savePath.
    int Unpack(const std::string& textPath, const std::string& savePath);

  private:
    // At most maxBytes; a larger file is refused.
    bool ReadFile(const std::string& path, std::string& content, std::size_t maxBytes);
    bool WriteFile(const std::string& path, const std::string& content);

    std::string password_;
    std::ostream& out_;
    std::ostream& err_;
    std::istream& in_;
};

}  // namespace fry
