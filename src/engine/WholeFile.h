#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace fry {

// Reads a whole file into memory: saves, recordings, scripts, tables, language texts,
// pictures, fonts and the cloud slots. Only regular files are read: a named pipe, a
// device or a folder in a file's place is refused at once (the file is opened without
// blocking and checked before a byte is read), and so is a file larger than the cap.
class WholeFile {
  public:
    // Far above any file of the game (saves are kilobytes, the font a few megabytes).
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

    class Error : public std::runtime_error {
      public:
        Error(const std::string& what, bool missing) : std::runtime_error(what), missing_(missing) {}
        // The file does not exist (as opposed to existing but not being readable).
        bool missing() const { return missing_; }

      private:
        bool missing_;
    };

    // The file's bytes. Throws Error with a message that names the file and the reason.
    static std::string Read(const std::string& path, std::size_t maxBytes = kMaxBytes);
};

}  // namespace fry
