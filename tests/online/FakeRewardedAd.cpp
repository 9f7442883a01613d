/*
 * Keeps the fake ad's state in the shared Script, so the ad object only passes calls on to it
 * under the script's mutex. The constructor registers the ad there and the destructor clears it,
 * after which an event raised by the test reaches no handler.
 */
#include "FakeRewardedAd.h"

#include <thread>

namespace fry::testing {

// Copies the handler and lets go of the lock before calling it, so the handler can call Load or
// IsLoaded, which take the same mutex. The join keeps the locals captured by reference alive.
void FakeRewardedAd::Script::EarnReward() {
    RewardHandler handler;
    IRewardedAd* sender = nullptr;
    {
        std::lock_guard lock(mutex);
        handler = onReward;
        sender = ad;
    }
    if (handler && sender != nullptr) {
        std::thread([&] { handler(*sender, AdReward{"coin", 10.0}); }).join();
    }
}

void FakeRewardedAd::Script::Close() {
    CloseHandler handler;
    IRewardedAd* sender = nullptr;
    {
        std::lock_guard lock(mutex);
        handler = onClose;
        sender = ad;
        // Cleared before the handler runs, so a Load made from the handler is not undone.
        loaded = false;
    }
    if (handler && sender != nullptr) {
        std::thread([&] { handler(*sender); }).join();
    }
}

FakeRewardedAd::FakeRewardedAd(std::shared_ptr<Script> script) : script_(std::move(script)) {
    std::lock_guard lock(script_->mutex);
    script_->ad = this;
}

FakeRewardedAd::~FakeRewardedAd() {
    std::lock_guard lock(script_->mutex);
    script_->ad = nullptr;
}

void FakeRewardedAd::SubscribeRewardEarned(RewardHandler handler) {
    std::lock_guard lock(script_->mutex);
    script_->onReward = std::move(handler);
}

void FakeRewardedAd::SubscribeClosed(CloseHandler handler) {
    std::lock_guard lock(script_->mutex);
    script_->onClose = std::move(handler);
}

void FakeRewardedAd::Load(const AdRequest& request) {
    std::lock_guard lock(script_->mutex);
    ++script_->loads;
    script_->requests.push_back(request);
    if (script_->loadsSucceed) {
        script_->loaded = true;
    }
}

bool FakeRewardedAd::IsLoaded() const {
    std::lock_guard lock(script_->mutex);
    return script_->loaded;
}

void FakeRewardedAd::Show() {
    std::lock_guard lock(script_->mutex);
    if (script_->loaded) {
        ++script_->shows;
        script_->loaded = false;
    }
}

}  // namespace fry::testing
