#pragma once

#include <stdexcept>
#include <string>

namespace fry {

// A JSON text that the guard does not read: not JSON, or beyond the bounds of its kind of
// file. The message says which, in words for the player's log.
class JsonGuardError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace fry
