#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace fry {

// What an ad request carries: the devices that must be served test ads.
struct AdRequest {
    std::vector<std::string> testDevices;

    AdRequest& AddTestDevice(std::string deviceId) {
        testDevices.push_back(std::move(deviceId));
        return *this;
    }
};

// The reward a viewer earned by watching a video to its end.
struct AdReward {
    std::string type;
    double amount = 0.0;
};

// One rewarded-video ad of the advertising SDK, created for one ad unit and reused:
// loaded, shown, loaded again. The SDK may raise the events on any thread, also inside
// Show; the game moves them to the main thread itself.
class IRewardedAd {
  public:
    using RewardHandler = std::function<void(IRewardedAd& sender, const AdReward& reward)>;
    using CloseHandler = std::function<void(IRewardedAd& sender)>;

    virtual ~IRewardedAd() = default;

    // One handler each; subscribing again replaces the earlier one.
    virtual void SubscribeRewardEarned(RewardHandler handler) = 0;
    virtual void SubscribeClosed(CloseHandler handler) = 0;

    // Starts loading; the result is seen through IsLoaded. A failed load is silent.
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded video; without one it does nothing.
    virtual void Show() = 0;
};

}  // namespace fry
