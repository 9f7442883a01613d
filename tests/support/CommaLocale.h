#pragma once

#include <string>

namespace fry::testing {

// Switches the process to a locale that writes and reads "2,5" for two and a half
// (de_DE.UTF-8), and back to "C" when the object goes. The locale is built once per
// process with localedef into a temporary folder reached through LOCPATH, so no system
// locale needs to be installed; where that is impossible, active() is false and the
// test skips.
class CommaLocale {
  public:
    CommaLocale();
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;
    ~CommaLocale();

    bool active() const { return active_; }

  private:
    bool active_ = false;
};

}  // namespace fry::testing
