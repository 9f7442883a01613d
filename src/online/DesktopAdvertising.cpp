/*
 * Hands each caller a new rewarded ad and ignores the ad unit id.
 */
#include "online/DesktopAdvertising.h"

#include "online/DesktopRewardedAd.h"

namespace fry {

std::unique_ptr<IRewardedAd> DesktopAdvertising::CreateRewardedAd(const std::string&) {
    return std::make_unique<DesktopRewardedAd>();
}

}  // namespace fry
