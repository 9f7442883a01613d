/*
 * Chains asynchronous service calls into two sequences, each step started by the completion of the
 * one before. Loading goes from sign-in to opening the slot, reading its bytes, unpacking them and
 * handing the new record to SaveManager; saving opens the slot, packs the current record and
 * commits it. Completions wait in a queue, so the steps advance only when Update or
 * SaveGameBeforeQuit drains it. The record's isCloudLoad flag ties the two together: a finished
 * load sets it, and RequestSaveGame does nothing before that. SetServices has to run before Awake,
 * which takes the services once.
 */
#include "state/GPGSSystem.h"

#include <optional>
#include <tuple>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Utf8.h"
#include "state/ClassPackager.h"
#include "state/MainSave.h"
#include "state/SaveManager.h"

namespace fry {
namespace {

std::shared_ptr<IGameServices>& ChosenServices() {
    static std::shared_ptr<IGameServices> chosen;
    return chosen;
}

}  // namespace

void GPGSSystem::SetServices(std::shared_ptr<IGameServices> services) {
    Runtime::RegisterStaticReset(&GPGSSystem::ResetStatics);
    ChosenServices() = std::move(services);
}

std::shared_ptr<IGameServices> GPGSSystem::Services() {
    return ChosenServices();
}

void GPGSSystem::ResetStatics() {
    instance = nullptr;
    // Drops only the shared reference; a system already awake keeps the services through its own
    // services_.
    ChosenServices().reset();
}

template <class... Args>
std::function<void(Args...)> GPGSSystem::OnMainThread(
    std::type_identity_t<std::function<void(Args...)>> completion) {
    // The weak reference keeps a completion held by the services from prolonging the queue's life
    // past OnDestroy. The callbacks capture this, so they must not run after that.
    std::weak_ptr<MainThreadQueue> queue = mainThread_;
    return [queue, completion = std::move(completion)](Args... args) {
        if (auto q = queue.lock()) {
            // The arguments are copied as plain values: a reference to metadata or bytes need not
            // outlive the services' call, and the queued work runs later.
            q->Post([completion, saved = std::make_tuple(std::decay_t<Args>(args)...)] {
                std::apply(completion, saved);
            });
        }
    };
}

bool GPGSSystem::IsSignedIn() const {
    return services_ && services_->IsSignedIn();
}

void GPGSSystem::Awake() {
    Runtime::RegisterStaticReset(&GPGSSystem::ResetStatics);
    if (instance != nullptr && instance != this) {
        // A second copy: it goes in its Start (the runtime cannot yet destroy a component
        // that waits for its first Start) and does nothing meanwhile.
        duplicate_ = true;
        return;
    }
    instance = this;
    gameObject()->runtime().DontDestroyOnLoad(gameObject());
    services_ = ChosenServices();
    if (!services_) {
        Log::Warning("Game services: none on this platform; playing offline");
        return;
    }
    if (services_->IsSignedIn()) {
        return;
    }
    GameServicesConfiguration configuration;
    configuration.enableSavedGames = true;
    configuration.debugLogging = true;
    services_->Configure(configuration);
    services_->Activate();
    Login([this](bool success) { LoginCallback(success); });
}

void GPGSSystem::Start() {
    if (duplicate_) {
        gameObject()->runtime().Destroy(gameObject());
    }
}

void GPGSSystem::Update() {
    if (mainThread_) {
        mainThread_->Drain();
    }
}

void GPGSSystem::OnDestroy() {
    // A duplicate being destroyed must leave the surviving system's pointer in place.
    if (instance == this) {
        instance = nullptr;
    }
    // Completions still on their way find the queue gone and are dropped.
    mainThread_.reset();
}

void GPGSSystem::Login(std::function<void(bool)> loginCallback) {
    // When already signed in, the callback is not called at all, so a caller with a next step
    // checks IsSignedIn first, as RequestLoadGame does.
    if (duplicate_ || IsSignedIn()) {
        return;
    }
    auto completion = OnMainThread<bool>(std::move(loginCallback));
    // The failure goes through the queue too, so the callback never runs inside Login itself.
    if (!services_) {
        completion(false);
        return;
    }
    services_->SignIn(std::move(completion));
}

void GPGSSystem::LoginCallback(bool success) {
    if (!success) {
        return;
    }
    MainSave& record = SaveManager::PlayerData();
    // No null check is needed after a Login: without services it reports false, which has returned
    // above.
    record.onlineId = services_->DisplayName();
    if (!record.isCloudLoad) {
        RequestLoadGame();
    }
}

void GPGSSystem::RequestLoadGame() {
    // Signed out, the load continues through LoginCallback, which comes back here only if
    // isCloudLoad is still false. Signed in, the slot is read again whatever the flag says.
    if (!IsSignedIn()) {
        Login([this](bool success) { LoginCallback(success); });
        return;
    }
    LoadGameCoroutine();
}

void GPGSSystem::LoadGameCoroutine() {
    if (!IsSignedIn()) {
        return;
    }
    services_->OpenWithAutomaticConflictResolution(
        kSlotName, DataSource::ReadCacheOrNetwork, ConflictResolutionStrategy::UseLongestPlaytime,
        OnMainThread<SavedGameRequestStatus, const SavedGameMetadata&>(
            [this](SavedGameRequestStatus status, const SavedGameMetadata& game) {
                OnLoadCallback(status, game);
            }));
}

void GPGSSystem::OnLoadCallback(SavedGameRequestStatus status, const SavedGameMetadata& metaData) {
    if (status != SavedGameRequestStatus::Success || !services_) {
        return;
    }
    services_->ReadBinaryData(metaData,
                              OnMainThread<SavedGameRequestStatus, const std::vector<std::uint8_t>&>(
                                  [this](SavedGameRequestStatus s, const std::vector<std::uint8_t>& bytes) {
                                      OnGameLoad(s, bytes);
                                  }));
}

void GPGSSystem::OnGameLoad(SavedGameRequestStatus status, const std::vector<std::uint8_t>& bytes) {
    if (status != SavedGameRequestStatus::Success) {
        return;
    }
    const std::string text = BytesToString(bytes);
    Log::Info(text);
    // An empty slot holds no earlier save: the local record is kept and still marked as loaded
    // below, which lets the first save create the cloud copy.
    if (!bytes.empty()) {
        std::optional<MainSave> restored = ClassPackager::GetClassFromStringOrNull<MainSave>(text);
        if (!restored) {
            // The local record stays as it was, not loaded, so the next sign-in tries again.
            Log::Warning("Game services: the cloud copy could not be read; keeping the local record");
            return;
        }
        SaveManager::SetPlayerData(std::make_unique<MainSave>(std::move(*restored)));
    }
    // Fetched after the swap, so that Init and the flag apply to the restored record.
    MainSave& record = SaveManager::PlayerData();
    record.Init();
    record.isCloudLoad = true;
}

void GPGSSystem::RequestSaveGame() {
    // Until the cloud copy has been read, a save could overwrite it with a fresh local record.
    if (!SaveManager::PlayerData().isCloudLoad || !IsSignedIn()) {
        return;
    }
    services_->OpenWithAutomaticConflictResolution(
        kSlotName, DataSource::ReadCacheOrNetwork, ConflictResolutionStrategy::UseLongestPlaytime,
        OnMainThread<SavedGameRequestStatus, const SavedGameMetadata&>(
            [this](SavedGameRequestStatus status, const SavedGameMetadata& game) {
                RequestSaveGameCallback(status, game);
            }));
}

void GPGSSystem::SaveGameBeforeQuit(const std::function<bool()>& waitForServices) {
    // Every pass either counts a round or leaves the loop, so four is the limit. With services
    // that answer at once, the first drain runs the open step, which posts the commit's
    // completion; once a drain finds nothing and there is nothing to wait for, the loop ends.
    RequestSaveGame();
    // Open, then commit: each step posts the next. A few rounds are all a write takes.
    for (int round = 0; round < 4 && mainThread_;) {
        if (mainThread_->Drain() > 0) {
            ++round;
        } else if (!waitForServices || !waitForServices() || mainThread_->Drain() == 0) {
            break;
        } else {
            ++round;
        }
    }
}

void GPGSSystem::RequestSaveGameCallback(SavedGameRequestStatus status, const SavedGameMetadata& metaData) {
    if (status != SavedGameRequestStatus::Success || !services_) {
        return;
    }
    Log::Info("save 1");
    // Packed only once the slot is open, so changes made since the request are included.
    const std::string packed = ClassPackager::ClassToStringOrNull(SaveManager::PlayerData());
    services_->CommitUpdate(
        metaData, SavedGameMetadataUpdate{}, StringToBytes(packed),
        OnMainThread<SavedGameRequestStatus, const SavedGameMetadata&>(
            [this](SavedGameRequestStatus s, const SavedGameMetadata& game) { OnGameSave(s, game); }));
    Log::Info("save 2");
}

void GPGSSystem::OnGameSave(SavedGameRequestStatus, const SavedGameMetadata&) {}

void GPGSSystem::ShowLeaderboard() {
    if (IsSignedIn()) {
        return;
    }
    Login([this](bool success) { LeaderboardLoginCallback(success); });
}

void GPGSSystem::LeaderboardLoginCallback(bool success) {
    if (!success) {
        return;
    }
    // This sign-in bypasses LoginCallback, so the pending cloud load has to be started here.
    if (!SaveManager::PlayerData().isCloudLoad) {
        RequestLoadGame();
    }
    ShowLeaderboard();
}

void GPGSSystem::ReportLeaderboardCallback(bool) {
    if (services_) {
        services_->ShowLeaderboardUI(leaderboard_chef_level);
    }
}

void GPGSSystem::PushHighScore() {}

std::vector<std::uint8_t> GPGSSystem::StringToBytes(const std::string& stringToConvert) {
    return {stringToConvert.begin(), stringToConvert.end()};
}

std::string GPGSSystem::BytesToString(const std::vector<std::uint8_t>& bytes) {
    const std::string raw(bytes.begin(), bytes.end());
    // Valid text keeps its exact bytes. Otherwise the round trip can lengthen it: a lone byte FF
    // becomes the three bytes EF BF BD.
    if (Utf8::DecodeStrict(raw)) {
        return raw;
    }
    return Utf8::Encode(Utf8::Decode(raw));
}

}  // namespace fry
