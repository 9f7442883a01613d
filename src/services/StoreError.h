#pragma once

#include <stdexcept>
#include <string>

namespace fry {

// The store could not do what was asked (the database is full, read-only, locked for too
// long or unreachable). Nothing was changed: every change runs in one transaction.
class StoreError : public std::runtime_error {
  public:
    explicit StoreError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace fry
