#pragma once

#include <stdexcept>
#include <string>

namespace fry {

// A save file that cannot be opened: the message says which step failed.
class SaveFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace fry
