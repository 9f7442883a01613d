#pragma once

#include <string>
#include <string_view>

namespace fry {

// Replaces a file so that a crash or power loss at any moment leaves either the old file
// or the new one whole: the content goes to a temporary file in the same folder, is
// flushed to the disk, and is renamed over the old file; then the folder is flushed so
// the rename itself is durable.
class AtomicFileWriter {
  public:
    // Throws std::runtime_error (naming the step and the system's reason) when the file
    // cannot be written; the old file is then left as it was.
    static void Write(const std::string& path, std::string_view content);
};

}  // namespace fry
