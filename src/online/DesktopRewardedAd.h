#pragma once

#include "engine/IRewardedAd.h"

namespace fry {

// The rewarded ad of a build without an ad network: it never has a video loaded, so the
// game grants the reward at once, and it never raises an event.
class DesktopRewardedAd : public IRewardedAd {
  public:
    void SubscribeRewardEarned(RewardHandler) override {}
    void SubscribeClosed(CloseHandler) override {}
    void Load(const AdRequest&) override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
};

}  // namespace fry
