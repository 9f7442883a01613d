#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace fry {

// Replaces a file so that a crash or power loss at any moment leaves either the old file
// or the new one whole: the content goes to a temporary file in the same folder, is
// flushed to the disk, and is renamed over the old file; then the folder is flushed so
// the rename itself is durable.
class AtomicFileWriter {
  public:
    // A write that failed: the message names the step and the system's reason, code() is
    // the system's error number.
    class Error : public std::runtime_error {
      public:
        Error(const std::string& what, int code) : std::runtime_error(what), code_(code) {}
        int code() const { return code_; }

      private:
        int code_;
    };

    // Throws Error when the file cannot be written; the old file is then left as it was.
    static void Write(const std::string& path, std::string_view content);
    // Removes the temporary files that writes of `path` killed before their rename left
    // beside it. The file itself is whole either way. Call it when no write of `path` runs.
    static void RemoveTemporaries(const std::string& path);
};

}  // namespace fry
