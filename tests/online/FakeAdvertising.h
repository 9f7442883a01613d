/*
 * Hands out fake rewarded ads and records how many were created and for which ad unit.
 */
#pragma once

#include <memory>
#include <string>

#include "FakeRewardedAd.h"
#include "engine/IAdvertising.h"

namespace fry::testing {

// Advertising whose rewarded ads all follow one test script.
class FakeAdvertising : public IAdvertising {
  public:
    std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) override {
        ++created;
        {
            std::lock_guard lock(script->mutex);
            script->adUnitId = adUnitId;
        }
        return std::make_unique<FakeRewardedAd>(script);
    }

    // Shared with every ad created here, so a test can still reach it after an ad is gone.
    std::shared_ptr<FakeRewardedAd::Script> script = std::make_shared<FakeRewardedAd::Script>();
    int created = 0;
};

}  // namespace fry::testing
