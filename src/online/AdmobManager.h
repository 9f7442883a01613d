#pragma once

#include <memory>
#include <string>

#include "BuildSettings.h"
#include "engine/Action.h"
#include "engine/Component.h"
#include "engine/IAdvertising.h"
#include "engine/MainThreadQueue.h"

namespace fry {

// The game's rewarded video. It keeps one ad loaded from the start and shows it on
// StartVideo; the reward and close routines run on the main thread, in the frame after
// the ad network reports the event. Without a loaded ad the viewer is rewarded at once.
// Lives for the whole run; a second copy destroys itself.
class AdmobManager : public Component {
  public:
    static inline AdmobManager* instance = nullptr;

    // The ad network to use; null (the default) means the desktop's, which has no ads.
    // Takes effect for managers that become active afterwards.
    static void SetAdvertising(std::shared_ptr<IAdvertising> advertising);

    void StartVideo(Action onReward, Action onClose);
    void CreateAndLoadRewardedAd();
    void HandleReward(IRewardedAd& sender, const AdReward& args);
    void HandleClose(IRewardedAd& sender);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void ResetStatics();

    std::unique_ptr<IRewardedAd> rewardedAd;
    // Settings, from the build; a scene may change them before the manager becomes active.
    std::string rewardAdId = build::kAdUnitId;
    std::string testRewardId = build::kAdTestUnitId;
    // A build without a production unit can only show test videos.
    bool isTest = rewardAdId.empty();
    std::string testDeviceId = build::kAdTestDeviceId;
    Action rewardFunction;
    Action closeFunction;

  private:
    std::shared_ptr<IAdvertising> advertising_;
    std::shared_ptr<MainThreadQueue> mainThread_ = std::make_shared<MainThreadQueue>();
    bool duplicate_ = false;
};

}  // namespace fry
