#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/IRewardedAd.h"

namespace fry::testing {

// A scriptable rewarded ad. The test decides whether loads succeed and raises the
// network's events itself; they arrive on a thread of their own, as a real ad network's
// do. The script outlives the ad, so a test can also raise an event that comes late.
class FakeRewardedAd : public IRewardedAd {
  public:
    struct Script {
        std::mutex mutex;
        std::string adUnitId;
        bool loadsSucceed = true;
        bool loaded = false;
        int loads = 0;
        int shows = 0;
        std::vector<AdRequest> requests;
        RewardHandler onReward;
        CloseHandler onClose;
        IRewardedAd* ad = nullptr;  // null once the ad is gone

        // Raise the event on another thread and wait for the handler to return.
        void EarnReward();
        void Close();
    };

    explicit FakeRewardedAd(std::shared_ptr<Script> script);
    ~FakeRewardedAd() override;

    void SubscribeRewardEarned(RewardHandler handler) override;
    void SubscribeClosed(CloseHandler handler) override;
    void Load(const AdRequest& request) override;
    bool IsLoaded() const override;
    void Show() override;

  private:
    std::shared_ptr<Script> script_;
};

}  // namespace fry::testing
