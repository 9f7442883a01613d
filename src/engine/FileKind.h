#pragma once

#include <sys/types.h>

#include <string>

namespace fry {

// What a file that is not a regular one is, in words for a message: "a named pipe", "a
// folder", "a device", "a socket".
class FileKind {
  public:
    static std::string Of(mode_t mode);
};

}  // namespace fry
