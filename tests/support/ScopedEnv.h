#pragma once

#include <optional>
#include <string>

namespace fry::testing {

// Sets (or, with no value, removes) an environment variable while it lives, then puts back
// what was there. Programs the test starts inherit it.
class ScopedEnv {
  public:
    ScopedEnv(std::string name, std::optional<std::string> value);
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv();

  private:
    std::string name_;
    std::optional<std::string> saved_;
};

}  // namespace fry::testing
