/*
 * Holds values that the object's Localize reads through values() whenever it writes its Text.
 */
#include "engine/LocalizationParams.h"

#include "engine/Localize.h"

namespace fry {

void LocalizationParams::SetParameterValue(const std::string& name, const std::string& value, bool refresh) {
    values_[name] = value;
    // Passing false allows several values to be set before a single refresh.
    if (refresh) {
        if (auto* l = GetComponent<Localize>()) {
            l->OnLocalize();
        }
    }
}

std::string LocalizationParams::Get(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? std::string() : it->second;
}

}  // namespace fry
