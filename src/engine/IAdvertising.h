/*
 * Creates rewarded-video ads for a given ad unit id; the caller owns each returned ad.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/IRewardedAd.h"

namespace fry {

// The advertising SDK.
class IAdvertising {
  public:
    virtual ~IAdvertising() = default;
    virtual std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace fry
