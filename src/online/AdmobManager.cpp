#include "online/AdmobManager.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "online/DesktopAdvertising.h"

namespace fry {
namespace {

std::shared_ptr<IAdvertising>& ChosenAdvertising() {
    static std::shared_ptr<IAdvertising> chosen;
    return chosen;
}

}  // namespace

void AdmobManager::SetAdvertising(std::shared_ptr<IAdvertising> advertising) {
    Runtime::RegisterStaticReset(&AdmobManager::ResetStatics);
    ChosenAdvertising() = std::move(advertising);
}

void AdmobManager::ResetStatics() {
    instance = nullptr;
    ChosenAdvertising().reset();
}

void AdmobManager::Awake() {
    Runtime::RegisterStaticReset(&AdmobManager::ResetStatics);
    if (instance != nullptr && instance != this) {
        // A second copy: it goes in its Start (see there) and does nothing meanwhile.
        duplicate_ = true;
        return;
    }
    instance = this;
    gameObject()->runtime().DontDestroyOnLoad(gameObject());

    advertising_ = ChosenAdvertising();
    if (!advertising_) {
        advertising_ = std::make_shared<DesktopAdvertising>();
    }
    rewardedAd = advertising_->CreateRewardedAd(isTest ? testRewardId : rewardAdId);

    // The network may report from any thread and after this manager is gone: the events
    // go through the queue, which only this manager's Update drains.
    std::weak_ptr<MainThreadQueue> queue = mainThread_;
    rewardedAd->SubscribeRewardEarned([this, queue](IRewardedAd& sender, const AdReward& reward) {
        if (auto q = queue.lock()) {
            q->Post([this, &sender, reward] { HandleReward(sender, reward); });
        }
    });
    rewardedAd->SubscribeClosed([this, queue](IRewardedAd& sender) {
        if (auto q = queue.lock()) {
            q->Post([this, &sender] { HandleClose(sender); });
        }
    });
    CreateAndLoadRewardedAd();
}

void AdmobManager::Start() {
    // The runtime cannot yet destroy a component that still waits for its first Start,
    // so the copy destroys itself here rather than in Awake.
    if (duplicate_) {
        gameObject()->runtime().Destroy(gameObject());
    }
}

void AdmobManager::Update() {
    if (mainThread_) {
        mainThread_->Drain();
    }
}

void AdmobManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
    if (mainThread_) {
        mainThread_->Clear();
        mainThread_.reset();
    }
    rewardedAd.reset();
}

void AdmobManager::CreateAndLoadRewardedAd() {
    if (!rewardedAd) {
        return;
    }
    AdRequest request;
    request.AddTestDevice(testDeviceId);
    rewardedAd->Load(request);
}

void AdmobManager::StartVideo(Action onReward, Action onClose) {
    rewardFunction = std::move(onReward);
    closeFunction = std::move(onClose);
    if (rewardedAd && rewardedAd->IsLoaded()) {
        rewardedAd->Show();
        return;
    }
    CreateAndLoadRewardedAd();
    if (this->rewardFunction) {
        // No video to show: the viewer gets the reward without one. The routine is
        // cleared, so a late reward event cannot grant it twice.
        Action reward = std::move(this->rewardFunction);
        this->rewardFunction = Action();
        reward.Invoke();
    }
}

void AdmobManager::HandleReward(IRewardedAd&, const AdReward&) {
    if (rewardFunction) {
        Action reward = std::move(rewardFunction);
        rewardFunction = Action();
        reward.Invoke();
    }
}

void AdmobManager::HandleClose(IRewardedAd&) {
    CreateAndLoadRewardedAd();
    if (closeFunction) {
        Action close = std::move(closeFunction);
        closeFunction = Action();
        close.Invoke();
    }
}

}  // namespace fry
