#pragma once

#include <map>
#include <string>

#include "engine/Component.h"

namespace fry {

// Named parameter values for the Localize of the same object.
class LocalizationParams : public Component {
  public:
    // Sets a parameter; refreshes the Localize of this object unless told not to.
    void SetParameterValue(const std::string& name, const std::string& value, bool refresh = true);
    const std::map<std::string, std::string>& values() const { return values_; }
    std::string Get(const std::string& name) const;

  private:
    std::map<std::string, std::string> values_;
};

}  // namespace fry
