#pragma once

#include <memory>
#include <string>

#include "engine/IAdvertising.h"

namespace fry {

// Advertising on the desktop, where there is no ad network: every rewarded ad it creates
// stays unloaded.
class DesktopAdvertising : public IAdvertising {
  public:
    std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) override;
};

}  // namespace fry
