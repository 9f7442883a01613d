#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "BuildSettings.h"
#include "engine/Component.h"
#include "engine/IGameServices.h"
#include "engine/MainThreadQueue.h"

namespace fry {

// The link to the platform's game services: signs the player in at start, restores the
// player record from the cloud slot "save" once per installation (the record's
// isCloudLoad), writes the record to the slot on request, and offers sign-in for the
// leaderboard. The cloud copy is the packed text of the record; the local save stays the
// working copy. Every completion of the services runs on the main thread, in this
// component's Update. Lives for the whole run; a second copy destroys itself.
class GPGSSystem : public Component {
  public:
    static inline GPGSSystem* instance = nullptr;
    // The chef-level leaderboard; a build setting.
    static constexpr const char* leaderboard_chef_level = build::kLeaderboardChefLevel;
    static constexpr const char* kSlotName = "save";

    // The platform's game services; set by the game before the system becomes active.
    // Without them the player simply never signs in.
    static void SetServices(std::shared_ptr<IGameServices> services);
    // The services set, for the settings' cloud rows; null when none.
    static std::shared_ptr<IGameServices> Services();

    void Login(std::function<void(bool)> loginCallback);
    void LoginCallback(bool success);

    void RequestLoadGame();
    // Opens the slot for reading; runs at once.
    void LoadGameCoroutine();
    void OnLoadCallback(SavedGameRequestStatus status, const SavedGameMetadata& metaData);
    void OnGameLoad(SavedGameRequestStatus status, const std::vector<std::uint8_t>& bytes);

    void RequestSaveGame();
    // RequestSaveGame as the game closes: its steps run at once, as far as the services
    // complete them without waiting (the desktop folder does), since no frame follows.
    // Services that answer later are waited for by `waitForServices`, between the steps:
    // it returns true once their answers are in (then the next step runs).
    void SaveGameBeforeQuit(const std::function<bool()>& waitForServices = {});
    void RequestSaveGameCallback(SavedGameRequestStatus status, const SavedGameMetadata& metaData);
    void OnGameSave(SavedGameRequestStatus status, const SavedGameMetadata& metaData);

    // Signs in when signed out; never opens the screen itself.
    void ShowLeaderboard();
    void LeaderboardLoginCallback(bool success);
    // Opens the platform's leaderboard screen.
    void ReportLeaderboardCallback(bool success);
    void PushHighScore();

    static std::vector<std::uint8_t> StringToBytes(const std::string& stringToConvert);
    // Bytes that are not UTF-8 come back as U+FFFD.
    static std::string BytesToString(const std::vector<std::uint8_t>& bytes);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void ResetStatics();

  private:
    bool IsSignedIn() const;
    // Wraps a completion so that it runs on the main thread, and not at all once this
    // system is gone.
    template <class... Args>
    std::function<void(Args...)> OnMainThread(std::type_identity_t<std::function<void(Args...)>> completion);

    std::shared_ptr<IGameServices> services_;
    std::shared_ptr<MainThreadQueue> mainThread_ = std::make_shared<MainThreadQueue>();
    bool duplicate_ = false;
};

}  // namespace fry
